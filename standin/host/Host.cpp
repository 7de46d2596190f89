/*
 * Drives one add-on the way a user and the application would. The host starts it with a function
 * table, and the operations in that table and the methods here work on the same Application state.
 * Edits change the project first and are then reported through the editor; menu, palette and
 * selection actions are passed to the handlers that the add-on has registered. Those handlers are
 * entered through the editor, not called directly. BeginStep sets the plan and starts the report
 * for whatever follows, until the next step.
 */
#include "host/Host.hpp"

#include "host/Operations.hpp"

namespace standin {
namespace {

API_FunctionTable MakeTable()
{
    API_FunctionTable table;
    ServeFrameOperations(table);
    ServeElementOperations(table);
    ServeLinkOperations(table);
    ServeModel3DOperations(table);
    ServeLibraryOperations(table);
    ServeDispatchers(table);
    return table;
}

constexpr const char* kNoPalette = "there is no palette";

// Turns every outcome but a real press into a HostError that names the reason, so a step cannot go
// on as if a hidden or disabled button had worked.
void RequirePressed(DG::Headless::PressResult result, const std::string& label)
{
    using DG::Headless::PressResult;
    switch (result) {
    case PressResult::Pressed:
        return;
    case PressResult::NoPalette:
        throw HostError(kNoPalette);
    case PressResult::UnknownLabel:
        throw HostError("the palette has no button \"" + label + "\"");
    case PressResult::Hidden:
        throw HostError("the button \"" + label + "\" is hidden");
    case PressResult::Disabled:
        throw HostError("the button \"" + label + "\" is disabled");
    }
}

} // namespace

struct Host::State : Application {
    using Application::Application;

    // Built once and const. Table() exposes this one, and the destructor hands it back to the
    // add-on, so it must live as long as the state.
    const API_FunctionTable table = MakeTable();
};

Host::Host(const HostOptions& options) : state(std::make_unique<State>(options))
{
    state->editor.Call([this] {
        state->addOn.Start(state->table);
        return NoError;
    });
}

Host::~Host()
{
    // Whatever a step or a test arranged, unloading meets a sound host.
    BeginStep();
    // A table given through HandOver may have operations replaced or null. The host's own one goes
    // back in before the close message and Stop, which both run add-on code.
    HandOver(state->table);
    // Without a registered palette this returns APIERR_NOTINIT, which is of no interest here.
    SendPaletteMessage(PaletteMessage::Close);
    state->addOn.Stop();
}

void Host::BeginStep(StepPlan plan)
{
    state->step.Begin(std::move(plan));
}

StepReport Host::Report() const
{
    return state->step.Report();
}

API_Guid Host::Add(const Drawn& element)
{
    const API_Guid guid = state->project.Add(element);
    // The element is already in the project when the event goes out, so a handler can look it up
    // by its GUID.
    state->editor.ReportCreation(guid);
    return guid;
}

void Host::Change(const API_Guid& guid, const Drawn& element)
{
    // The old record has to be read before the change overwrites it, as the report needs it. For
    // an unknown GUID value() throws std::bad_optional_access before anything is changed.
    const API_Element previous = state->project.Record(guid).value();
    state->project.Change(guid, element);
    state->editor.ReportChange(previous);
}

void Host::Delete(const API_Guid& guid)
{
    state->editor.Delete(guid);
}

void Host::Select(const std::vector<API_Guid>& guids)
{
    state->selection.clear();
    // Repeated GUIDs are stored once, in the order of their first appearance. Selecting A, B, A
    // stores A, B, yet the handler below is told A, the last one passed in.
    GuidSet seen;
    for (const API_Guid& guid : guids)
        if (seen.insert(guid).second)
            state->selection.push_back(guid);

    // An empty selection is announced with a default GUID. The new selection is already stored, so
    // a handler that asks for it gets the new state. The record is local and valid only during the
    // call.
    const API_Neig last{guids.empty() ? API_Guid{} : guids.back()};
    if (state->selectionHandler != nullptr)
        state->editor.Call([&] { return state->selectionHandler(&last); });
}

GSErrCode Host::Menu(Int32 item)
{
    if (state->menuHandler == nullptr)
        throw HostError("the add-on has no menu");
    // The record lives on the stack, so the handler may use it only until it returns.
    const API_MenuChoice choice{state->menu, item};
    return state->editor.Call([&] { return state->menuHandler(&choice); });
}

void Host::Press(const std::string& label)
{
    // Failure leaves by exception, so the lambda itself has only NoError to return.
    state->editor.Call([&] {
        RequirePressed(DG::Headless::Press(label), label);
        return NoError;
    });
}

void Host::ResizePalette(int width, int height)
{
    state->editor.Call([&] {
        if (!DG::Headless::ResizePalette(width, height))
            throw HostError(kNoPalette);
        return NoError;
    });
}

bool Host::Exists(const API_Guid& guid) const
{
    return state->project.Exists(guid);
}

const Drawn* Host::FindDrawn(const API_Guid& guid) const
{
    return state->project.FindDrawn(guid);
}

const Object* Host::FindObject(const API_Guid& guid) const
{
    return state->project.FindObject(guid);
}

std::vector<const Object*> Host::Objects() const
{
    return state->project.Objects();
}

std::vector<Link> Host::Links() const
{
    return state->project.links.All();
}

std::vector<Link> Host::LinksFrom(const API_Guid& source) const
{
    return state->project.links.From(source);
}

std::array<API_Coord, 4> Host::WallOutline(const API_Guid& wall) const
{
    return state->project.Shape(wall).outline;
}

bool Host::IsObserved(const API_Guid& guid) const
{
    return state->editor.observed.contains(guid);
}

bool Host::GroupsSuspended() const
{
    return state->groupsSuspended;
}

std::vector<std::string> Host::Libraries() const
{
    return state->library.Folders();
}

std::string Host::GlobalText(const std::string& name) const
{
    // The first parameter of that name wins, whatever its kind. A missing parameter and an empty
    // text give the same result.
    for (const auto& [guid, parameters] : state->library.globalSettings)
        for (const Parameter& parameter : parameters)
            if (parameter.name == name)
                return parameter.text;
    return {};
}

const API_FunctionTable& Host::Table() const
{
    return state->table;
}

void Host::HandOver(const API_FunctionTable& table)
{
    state->addOn.HandOver(table);
}

GSErrCode Host::SendEvent(ElementEvent event, const API_Guid& guid, const std::optional<API_Element>& previous)
{
    // The header comes from the living element, else from the previous state, else from a default
    // record. The GUID is then set in each case, so an event can be sent even for an element that
    // was never there.
    API_ElementHeader header = state->project.Record(guid).value_or(previous.value_or(API_Element{})).header;
    header.guid = guid;
    return state->editor.Send({event, header}, previous);
}

GSErrCode Host::SendPaletteMessage(PaletteMessage message, void* parameter, std::optional<Int32> referenceId)
{
    // Unlike Menu and Press, a missing palette is an error code here and not a HostError, which
    // lets the destructor call this without a test.
    if (state->paletteHandler == nullptr)
        return APIERR_NOTINIT;
    return state->editor.Call(
        [&] { return state->paletteHandler(referenceId.value_or(state->paletteId), message, parameter); });
}

void Host::SetGroupsSuspended(bool on)
{
    state->groupsSuspended = on;
}

} // namespace standin
