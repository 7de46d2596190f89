#pragma once

#include "api/FunctionTable.hpp"
#include "model/Project.hpp"

#include <deque>
#include <map>

namespace standin {

/// Runs the add-on's callbacks and tells it of the project's edits. An event waits until no callback is running.
class Editor {
public:
    /// The time spent in callbacks is added to `seconds`.
    Editor(Project& edited, double& seconds) : project(edited), callbackSeconds(seconds) {}

    /// Runs a callback of the add-on, then delivers the events that it caused.
    GSErrCode Call(const std::function<GSErrCode()>& callback);
    /// Like Call, and the callback may edit the project. Undoable commands do not nest.
    GSErrCode CallUndoable(const std::function<GSErrCode()>& command);
    /// Calls the observer's handler, whether or not anything happened.
    GSErrCode Send(const API_ElementNotification& notification, const std::optional<API_Element>& previous);

    /// Both are called after the project has changed.
    void ReportCreation(const API_Guid& guid);
    void ReportChange(const API_Element& previous);
    /// Deletes the element and a wall's openings. The links of each last until its deletion has been reported.
    void Delete(const API_Guid& guid);

    bool MayEdit() const { return inCommand || reported != nullptr; }
    /// The record that goes with the event being delivered.
    std::optional<API_Element> PreviousElement() const;

    ElementHandler observer = nullptr;
    std::map<ElementType, ElementHandler> catchers;
    GuidSet observed;

private:
    struct Event {
        ElementHandler handler = nullptr;
        API_ElementNotification notification;
        std::optional<API_Element> previous;
    };

    GSErrCode Run(const std::function<GSErrCode()>& callback);
    GSErrCode Deliver(const Event& event);
    void DeliverWaitingEvents();
    bool Watches(const API_Guid& guid) const { return observer != nullptr && observed.contains(guid); }

    Project& project;
    double& callbackSeconds;
    std::deque<Event> waiting;
    const Event* reported = nullptr;
    bool inCallback = false;
    bool inCommand = false;
};

} // namespace standin
