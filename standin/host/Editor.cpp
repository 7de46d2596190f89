/*
 * Runs callbacks one inside another if need be, while events queue up until the outermost one has
 * returned. The Report functions and Delete put events in the queue, and DeliverWaitingEvents
 * empties it in order. The flags inCallback and inCommand and the pointer reported say what is
 * running; each is set for a scope and then restored, which makes nesting work.
 */
#include "host/Editor.hpp"

#include <chrono>
#include <utility>

namespace standin {
namespace {

/// Gives a variable a value until the scope ends.
template <typename T>
class Temporarily {
public:
    // T is deduced from the variable alone, and the value converts to it. The former value comes
    // back, not a fixed one, so scopes can nest.
    Temporarily(T& changed, std::type_identity_t<T> value) : variable(changed), former(std::exchange(changed, value)) {}
    ~Temporarily() { variable = former; }
    Temporarily(const Temporarily&) = delete;
    Temporarily& operator=(const Temporarily&) = delete;

private:
    T& variable;
    T former;
};

} // namespace

GSErrCode Editor::Call(const std::function<GSErrCode()>& callback)
{
    const GSErrCode result = Run(callback);
    DeliverWaitingEvents();
    return result;
}

GSErrCode Editor::CallUndoable(const std::function<GSErrCode()>& command)
{
    if (inCommand)
        return APIERR_NESTING;
    // The scope ends with the command, before Call delivers events. During delivery MayEdit holds
    // because of reported instead.
    return Call([&] {
        const Temporarily scope(inCommand, true);
        return command();
    });
}

GSErrCode Editor::Send(const API_ElementNotification& notification, const std::optional<API_Element>& previous)
{
    if (observer == nullptr)
        return APIERR_NOTINIT;
    return Call([&] { return Deliver({observer, notification, previous}); });
}

void Editor::ReportCreation(const API_Guid& guid)
{
    const API_ElementHeader header = project.Record(guid).value().header;
    if (const auto catcher = catchers.find(header.type); catcher != catchers.end() && catcher->second != nullptr)
        waiting.push_back({catcher->second, {ElementEvent::Created, header}, std::nullopt});
    DeliverWaitingEvents();
}

void Editor::ReportChange(const API_Element& previous)
{
    const API_ElementHeader header = project.Record(previous.header.guid).value().header;
    if (Watches(header.guid))
        waiting.push_back({observer, {ElementEvent::Changed, header}, previous});
    DeliverWaitingEvents();
}

void Editor::Delete(const API_Guid& guid)
{
    // The records, including those of the openings, are taken while the elements still exist, as
    // the events need them afterwards.
    std::vector<API_Element> records{project.Record(guid).value()};
    for (const API_Guid& opening : project.OpeningsOf(guid))
        records.push_back(project.Record(opening).value());

    for (const API_Element& record : records) {
        const API_Guid& deleted = record.header.guid;
        project.Remove(deleted);
        // A watched element keeps its links until its event has been delivered, so the handler can
        // still follow them. For others nobody will be told, so the links go at once.
        if (Watches(deleted))
            waiting.push_back({observer, {ElementEvent::Deleted, record.header}, record});
        else
            project.links.RemoveAllOf(deleted);
        observed.erase(deleted);
    }
    DeliverWaitingEvents();
}

std::optional<API_Element> Editor::PreviousElement() const
{
    return reported != nullptr ? reported->previous : std::nullopt;
}

GSErrCode Editor::Run(const std::function<GSErrCode()>& callback)
{
    if (inCallback)
        return callback(); // the outer one is being timed
    const Temporarily scope(inCallback, true);
    const auto start = std::chrono::steady_clock::now();
    const GSErrCode result = callback();
    callbackSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

GSErrCode Editor::Deliver(const Event& event)
{
    const Temporarily scope(reported, &event);
    return Run([&] { return event.handler(&event.notification); });
}

// Does nothing inside a callback; the call that started the outermost one delivers later.
void Editor::DeliverWaitingEvents()
{
    while (!inCallback && !waiting.empty()) {
        // Copied and removed before delivery, since the handler may cause further events, which
        // this loop then delivers too.
        const Event event = waiting.front();
        waiting.pop_front();
        Deliver(event);
        if (event.notification.event == ElementEvent::Deleted)
            project.links.RemoveAllOf(event.notification.header.guid);
    }
}

} // namespace standin
