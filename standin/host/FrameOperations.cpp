// The add-on's place in the application: resources, menus, windows, commands and notifications.

#include "api/Codes.hpp"
#include "gs/Resources.hpp"
#include "host/Handles.hpp"
#include "host/Operations.hpp"

namespace standin {
namespace {

// The module pointer is passed on as it stands, null included, and the answer is still NoError. A
// null module becomes an error only where it is used, as in GetIndString.
GSErrCode GetOwnResModule(Application& app, GSResModule* module)
{
    *module = app.addOn.Resources();
    return NoError;
}

GSErrCode GetOwnLocation(Application& app, IO::Location* location)
{
    *location = IO::Location(GS::UniString(app.addOn.File().string()));
    return NoError;
}

/// The add-on stays loaded in any case.
GSErrCode KeepInMemory(Application& /*app*/, bool /*keep*/)
{
    return NoError;
}

// The null test comes first, so the lookup is not tried without a module. A null module and a
// failed lookup both end as APIERR_BADINDEX, and callers cannot tell them apart.
GSErrCode GetIndString(Application& /*app*/, GS::UniString* text, Int32 list, Int32 item, GSResModule module)
{
    return module != nullptr && RSGetIndString_ParamAdapter(text, list, item, module) ? NoError : APIERR_BADINDEX;
}

/// There is no menu bar to put it in, but its string list must exist.
GSErrCode RegisterMenu(Application& app, Int32 list, Int32 /*promptList*/, Int32 /*position*/, UInt32 /*flags*/)
{
    GS::UniString title;
    // Item 1 is read only to prove that the list is there. The title is dropped, and the result of
    // the lookup becomes the result of the registration.
    return GetIndString(app, &title, list, 1, app.addOn.Resources());
}

GSErrCode InstallMenuHandler(Application& app, Int32 list, MenuHandler handler)
{
    // There is room for one menu: a later call replaces both the list and the handler. Host::Menu
    // gives this list number back to the handler together with the chosen item.
    app.menu = list;
    app.menuHandler = handler;
    return NoError;
}

GSErrCode RegisterModeless(Application& app, Int32 referenceId, PaletteHandler handler, UInt32 /*flags*/,
                           const API_Guid& /*guid*/)
{
    // One palette is kept, so registering another overwrites its id and handler.
    // Host::SendPaletteMessage uses this id when its caller names none.
    app.paletteId = referenceId;
    app.paletteHandler = handler;
    return NoError;
}

GSErrCode UnregisterModeless(Application& app, Int32 referenceId)
{
    // A null handler means that nothing is registered, so unregistering the same id twice fails
    // the second time with APIERR_BADID.
    if (app.paletteHandler == nullptr || referenceId != app.paletteId)
        return APIERR_BADID;
    // Clearing the handler is what marks the palette as gone. The id keeps its old value, which is
    // why the handler has to be tested and not the id alone.
    app.paletteHandler = nullptr;
    return NoError;
}

GSErrCode CallUndoable(Application& app, const GS::UniString& name, const std::function<GSErrCode()>& command)
{
    return app.editor.CallUndoable([&] {
        // The name is recorded inside the callable, just before the command runs. A command that
        // returns an error therefore still leaves its name in the report, and a nested one would
        // be listed after the one around it.
        app.step.report.undoSteps.push_back(name.ToCStr());
        return command();
    });
}

GSErrCode WriteReport(Application& app, const GS::UniString& text, bool withDialog)
{
    // The flag only chooses the kind under which the text is recorded. Either way the text lands
    // in the report of the current step.
    app.step.Show(withDialog ? ShownKind::Alert : ShownKind::Report, text.ToCStr());
    return NoError;
}

/// There is no window.
GSErrCode Redraw(Application& /*app*/)
{
    return NoError;
}

GSErrCode InstallElementObserver(Application& app, ElementHandler handler)
{
    // There is one handler for the whole editor, and a later call replaces it. Which elements are
    // observed is kept apart from it, in the set that AttachObserver fills.
    app.editor.observer = handler;
    return NoError;
}

GSErrCode CatchNewElement(Application& app, const API_ToolItem& item, ElementHandler handler)
{
    // Handlers are kept by element type: a second call for the same type replaces the first, while
    // other types keep theirs.
    app.editor.catchers[item.type] = handler;
    return NoError;
}

GSErrCode CatchSelectionChange(Application& app, SelectionHandler handler)
{
    // Host::Select calls this handler after it has stored the new selection, and skips the call
    // when the handler is null.
    app.selectionHandler = handler;
    return NoError;
}

/// Only the record is kept, not the memo.
GSErrCode GetPreviousElement(Application& app, API_Element* element, API_ElementMemo* /*memo*/, UInt32 memoMask,
                             UInt32 /*flags*/)
{
    // Any memo bit is refused before the element is written, so a caller cannot take an untouched
    // memo for a filled one.
    if (memoMask != 0)
        return APIERR_NOTSUPPORTED;
    // Without a previous state the request is refused and the caller's element stays as it was.
    const std::optional<API_Element> previous = app.editor.PreviousElement();
    if (!previous)
        return APIERR_REFUSEDCMD;
    *element = *previous;
    return NoError;
}

GSErrCode GetSelection(Application& app, API_SelectionRecord* selection, GS::Array<API_Neig>* items,
                       bool /*onlyEditable*/, bool /*partial*/, Int32 /*relation*/)
{
    // There is no marquee, but the caller has a polygon to release all the same.
    selection->polygon = ToHandle(std::vector<API_Coord>(1));
    items->clear();
    // Elements that no longer exist are passed over. With A, B and C selected and B gone from the
    // project, the caller gets A and C.
    for (const API_Guid& guid : app.selection)
        if (app.project.Exists(guid))
            items->push_back({guid});
    // The polygon handle has been allocated by now, so it must be released after APIERR_NOSEL too.
    return items->empty() ? APIERR_NOSEL : NoError;
}

GSErrCode RunTool(Application& app, const GS::Array<API_Guid>& /*guids*/, UInt32 command, void* /*parameter*/)
{
    if (command != HostCode::kToggleSuspendGroups)
        return APIERR_NOTSUPPORTED;
    // Each call flips the state, so two calls restore it. Host::SetGroupsSuspended sets the same
    // flag to a given value instead.
    app.groupsSuspended = !app.groupsSuspended;
    return NoError;
}

} // namespace

// Each line ties one function above to its field in the table. The string repeats the field's
// name, because StepReport::calls lists the calls under those names; keep the two equal when a
// field is renamed.
void ServeFrameOperations(API_FunctionTable& table)
{
    Serve<GetOwnResModule>(table.AddOn_GetOwnResModule, "AddOn_GetOwnResModule");
    Serve<GetOwnLocation>(table.AddOn_GetOwnLocation, "AddOn_GetOwnLocation");
    Serve<KeepInMemory>(table.AddOn_KeepInMemory, "AddOn_KeepInMemory");
    Serve<GetIndString>(table.Resource_GetIndString, "Resource_GetIndString");
    Serve<RegisterMenu>(table.Register_Menu, "Register_Menu");
    Serve<InstallMenuHandler>(table.Menu_InstallHandler, "Menu_InstallHandler");
    Serve<RegisterModeless>(table.Window_RegisterModeless, "Window_RegisterModeless");
    Serve<UnregisterModeless>(table.Window_UnregisterModeless, "Window_UnregisterModeless");
    Serve<CallUndoable>(table.Command_CallUndoable, "Command_CallUndoable");
    Serve<WriteReport>(table.Report_Write, "Report_Write");
    Serve<Redraw>(table.View_Redraw, "View_Redraw");
    Serve<InstallElementObserver>(table.Notify_InstallElementObserver, "Notify_InstallElementObserver");
    Serve<CatchNewElement>(table.Notify_CatchNewElement, "Notify_CatchNewElement");
    Serve<CatchSelectionChange>(table.Notify_CatchSelectionChange, "Notify_CatchSelectionChange");
    Serve<GetPreviousElement>(table.Notify_GetPreviousElement, "Notify_GetPreviousElement");
    Serve<GetSelection>(table.Selection_Get, "Selection_Get");
    Serve<RunTool>(table.Element_Tool, "Element_Tool");
}

} // namespace standin
