// The operations that are reached by a four-character code.

#include "api/Codes.hpp"
#include "host/Handles.hpp"
#include "host/Operations.hpp"

namespace standin {
namespace {

/// Counts the call under the code's characters. False when the step's plan makes it fail.
bool Admit(Application& app, UInt32 code)
{
    // The highest byte is the first character: 0x41424344 is counted as "ABCD".
    const std::array<char, 4> name{char(code >> 24U), char(code >> 16U), char(code >> 8U), char(code)};
    return app.step.Admit({name.data(), name.size()});
}

/// Calls the operation with what the untyped arguments point to.
template <typename... Values, typename... Pointers>
GSErrCode With(GSErrCode (*operation)(Application&, Values&...), Application& app, Pointers... pointers)
{
    // One null argument refuses the call before anything is dereferenced. The casts are unchecked:
    // the code alone tells what the pointers point to, so each case has to pair its code with the
    // right operation and pass as many pointers as that operation has parameters after the
    // application.
    if ((!pointers || ...))
        return APIERR_BADPARS;
    return operation(app, *static_cast<Values*>(pointers)...);
}

/// There is no window.
GSErrCode GetMainWindow(Application& /*app*/, void*& window)
{
    window = nullptr;
    return NoError;
}

/// The project has never been saved.
GSErrCode GetProjectFile(Application& /*app*/, IO::Location& file)
{
    file = {};
    return NoError;
}

GSErrCode GetGlobalSettings(Application& app, API_LibGlobalSettings& settings)
{
    std::vector<API_LibGlobalEntry> entries;
    for (const auto& [guid, parameters] : app.library.globalSettings)
        entries.push_back({guid, ToParameterList(parameters)});
    settings.entries = ToHandle(entries);
    return NoError;
}

// Works on a copy, so that a bad entry late in the list leaves the settings as they were. Entries
// can only replace settings that exist already; an unknown GUID is refused. If a GUID comes twice,
// the later entry wins.
GSErrCode ChangeGlobalSettings(Application& app, const API_LibGlobalSettings& settings)
{
    auto changed = app.library.globalSettings;
    for (const API_LibGlobalEntry& entry : GS::HandleItems<const API_LibGlobalEntry>(settings.entries)) {
        std::optional<std::vector<Parameter>> parameters = FromParameterList(entry.parameters);
        if (!parameters || !changed.contains(entry.guid))
            return APIERR_BADPARS;
        changed[entry.guid] = std::move(*parameters);
    }
    app.library.globalSettings = std::move(changed);
    return NoError;
}

GSErrCode AddLibrary(Application& app, const IO::Location& folder)
{
    GS::UniString path;
    folder.ToPath(&path);
    return app.library.AddFolder(path.ToCStr()) ? NoError : APIERR_NOLIB;
}

GSErrCode GetGroupSuspension(Application& app, bool& on)
{
    on = app.groupsSuspended;
    return NoError;
}

// The levels go out from the lowest story upwards, and the first story's number tells which is
// which: with first −1, the second entry is story 0.
GSErrCode GetStories(Application& app, API_StoryList& list)
{
    std::vector<API_StoryEntry> entries;
    for (const double level : app.project.stories.levels)
        entries.push_back({level});
    list = {static_cast<std::int16_t>(app.project.stories.first), ToHandle(entries)};
    return NoError;
}

// Plays the next click of the step; when there is none, the user counts as having cancelled. The
// cursor handler comes as a pointer to a variable, which With requires, but the variable itself
// may hold null. The handler sees the clicked position once, before the request receives it.
GSErrCode GetPoint(Application& app, API_PointRequest& request, const CursorHandler& onCursor)
{
    const std::optional<API_Coord> click = app.step.NextClick();
    if (!click)
        return APIERR_CANCEL;
    const API_Coord3D cursor{click->x, click->y, 0};
    if (onCursor != nullptr)
        onCursor(&cursor);
    request.point = *click;
    return NoError;
}

GSErrCode DrawRubberLine(Application& app, const API_RubberLine& line)
{
    app.step.report.rubberLines.push_back(line);
    return NoError;
}

/// The object tool is the only tool, and so always the current one.
GSErrCode SetToolboxItem(Application& /*app*/, const API_ToolItem& item)
{
    return item.type == ElementType::Object ? NoError : APIERR_BADELEMENTTYPE;
}

GSErrCode GetTypeOfSelected(Application& app, const API_Neig& item, ElementType& type)
{
    const std::optional<API_Element> record = app.project.Record(item.guid);
    if (!record)
        return APIERR_BADID;
    type = record->header.type;
    return NoError;
}

/// The parts have no scripts.
GSErrCode RunParameterScript(Application& app, const API_ElementHeader& header)
{
    return app.project.FindObject(header.guid) != nullptr ? NoError : APIERR_BADID;
}

// Only one set of parameters can be open at a time. What is opened is a copy, so later changes to
// the object do not show in it until it is closed and opened again.
GSErrCode OpenParameters(Application& app, const API_ParameterOwner& owner)
{
    if (app.openedParameters)
        return APIERR_NESTING;
    const Object* object = app.project.FindObject(owner.guid);
    if (object == nullptr)
        return APIERR_BADID;
    app.openedParameters = object->parameters;
    return NoError;
}

GSErrCode GetOpenedParameters(Application& app, API_OpenedParameters& opened)
{
    // There is nothing to read before OpenParameters has succeeded or after the set has been
    // closed.
    if (!app.openedParameters)
        return APIERR_NOTINIT;
    opened.parameters = ToParameterList(*app.openedParameters);
    return NoError;
}

GSErrCode GetTypeName(std::intptr_t type, GS::UniString* name)
{
    // Built on the first call and kept for the later ones.
    static const std::map<ElementType, const char*> names{{ElementType::Wall, "Wall"},
                                                          {ElementType::Object, "Object"},
                                                          {ElementType::Slab, "Slab"},
                                                          {ElementType::Roof, "Roof"},
                                                          {ElementType::Opening, "Opening"}};
    const auto found = names.find(static_cast<ElementType>(type));
    if (found == names.end() || name == nullptr)
        return APIERR_BADPARS;
    *name = found->second;
    return NoError;
}

GSErrCode Zoom(Application& app, const API_Box& box)
{
    app.step.report.zooms.push_back(box);
    return NoError;
}

// Every call is admitted before its code is looked at, so an unsupported code is counted too, and
// a planned failure takes precedence over APIERR_NOTSUPPORTED. Without a running host,
// Application::Current throws HostError.
GSErrCode Environment(UInt32 code, void* a, void* /*b*/, void* /*c*/)
{
    Application& app = Application::Current();
    if (!Admit(app, code))
        return APIERR_GENERAL;
    switch (code) {
    case HostCode::kGetMainWindow:
        return With(GetMainWindow, app, a);
    case HostCode::kGetProject:
        return With(GetProjectFile, app, a);
    case HostCode::kGetLibGlobalSettings:
        return With(GetGlobalSettings, app, a);
    case HostCode::kChangeLibGlobalSettings:
        return With(ChangeGlobalSettings, app, a);
    case HostCode::kAddLibraries:
        return With(AddLibrary, app, a);
    case HostCode::kIsSuspendGroupsOn:
        return With(GetGroupSuspension, app, a);
    case HostCode::kGetStoryInfo:
        return With(GetStories, app, a);
    default:
        return APIERR_NOTSUPPORTED;
    }
}

GSErrCode Interface(UInt32 code, void* a, void* b, void* /*c*/, void* /*d*/, void* /*e*/)
{
    Application& app = Application::Current();
    if (!Admit(app, code))
        return APIERR_GENERAL;
    switch (code) {
    case HostCode::kGetPoint:
        // The only operation here that takes two arguments: the request and the cursor handler's
        // variable.
        return With(GetPoint, app, a, b);
    case HostCode::kDrawRubberLine:
        return With(DrawRubberLine, app, a);
    case HostCode::kSetToolboxItem:
        return With(SetToolboxItem, app, a);
    default:
        return APIERR_NOTSUPPORTED;
    }
}

GSErrCode Goodies(UInt32 code, void* a, void* b, void* /*c*/, void* /*d*/)
{
    Application& app = Application::Current();
    // Closing has to work even when the plan makes the call fail. Otherwise the parameters would
    // stay open, and each later OpenParameters would return APIERR_NESTING.
    const bool onlyReleases = code == HostCode::kCloseParams;
    // Admit stands first because && stops at a false operand; the other way round, closing would
    // not be counted.
    if (!Admit(app, code) && !onlyReleases)
        return APIERR_GENERAL;
    switch (code) {
    case HostCode::kElemTypeOfNeig:
        return With(GetTypeOfSelected, app, a, b);
    case HostCode::kRunParamScript:
        return With(RunParameterScript, app, a);
    case HostCode::kOpenParams:
        return With(OpenParameters, app, a);
    case HostCode::kGetParams:
        return With(GetOpenedParameters, app, a);
    case HostCode::kCloseParams:
        // Closing when nothing is open succeeds as well.
        app.openedParameters.reset();
        return NoError;
    case HostCode::kGetElemTypeName:
        // The first argument is the type's number itself and not an address, so With, which would
        // dereference it, cannot be used. GetTypeName checks the name pointer instead.
        return GetTypeName(reinterpret_cast<std::intptr_t>(a), static_cast<GS::UniString*>(b));
    default:
        return APIERR_NOTSUPPORTED;
    }
}

GSErrCode Automate(UInt32 code, void* a, void* /*b*/, void* /*c*/)
{
    Application& app = Application::Current();
    if (!Admit(app, code))
        return APIERR_GENERAL;
    // Zooming is the only thing that can be automated; the box goes into the step's report.
    return code == HostCode::kZoom ? With(Zoom, app, a) : APIERR_NOTSUPPORTED;
}

} // namespace

// The entries are plain functions with no state of their own, which is why each one asks for the
// current Application first.
void ServeDispatchers(API_FunctionTable& table)
{
    table.Environment = Environment;
    table.Interface = Interface;
    table.Goodies = Goodies;
    table.Automate = Automate;
}

} // namespace standin
