/*
 * Forwards each host operation through a private copy of the host's function table. ConnectToHost
 * fills that copy; the HostApi functions pick a member from it and hand it with their arguments to
 * Call, which tests the pointer first. Four of them, Environment, Interface, Goodies and Automate,
 * are dispatchers that take a numeric code and untyped pointers. The named functions further down
 * wrap those four: they choose the code and turn typed arguments into pointers. ConnectToHost has
 * to come first, since an operation that is absent from the table gives APIERR_NOTSUPPORTED.
 */
#include "host/HostApi.hpp"

#include "api/Codes.hpp"

namespace {

// The one table that the functions below read. It has static storage, so it exists before the host
// has connected, and ConnectToHost alone writes it.
API_FunctionTable host;

// The operation's type is deduced from the table member, so the compiler checks each forwarded
// argument against that member's signature. Arguments arrive by const reference, so Call itself
// copies no string, array or std::function. An output pointer still works: only the pointer is
// const here, not what it points to.
template <typename Operation, typename... Arguments>
GSErrCode Call(Operation operation, const Arguments&... arguments)
{
    // A host may leave a member null; calling through it would crash, so the caller gets an error
    // code instead.
    return operation != nullptr ? operation(arguments...) : APIERR_NOTSUPPORTED;
}

} // namespace

// Replaces the whole table by assignment, so nothing of an earlier connection remains. The host's
// own table is not referred to after this returns. With null an empty table takes its place, and
// later calls end in the null test of Call.
void ConnectToHost(const API_FunctionTable* table)
{
    host = table != nullptr ? *table : API_FunctionTable{};
}

GSResModule HostApi_AddOn_GetOwnResModule()
{
    GSResModule module = nullptr;
    // The module counts only when the call succeeded. On an error code the result is null, even if
    // something was written to the variable before the failure.
    return Call(host.AddOn_GetOwnResModule, &module) == NoError ? module : nullptr;
}

GSErrCode HostApi_AddOn_GetOwnLocation(IO::Location* location)
{
    return Call(host.AddOn_GetOwnLocation, location);
}

GSErrCode HostApi_AddOn_KeepInMemory(bool keep)
{
    return Call(host.AddOn_KeepInMemory, keep);
}

GSErrCode HostApi_Resource_GetIndString(GS::UniString* text, Int32 list, Int32 item, GSResModule module)
{
    return Call(host.Resource_GetIndString, text, list, item, module);
}

GSErrCode HostApi_Register_Menu(Int32 list, Int32 promptList, Int32 position, UInt32 flags)
{
    return Call(host.Register_Menu, list, promptList, position, flags);
}

GSErrCode HostApi_Register_ResourceLibrary(const void* reserved)
{
    return Call(host.Register_ResourceLibrary, reserved);
}

GSErrCode HostApi_Menu_InstallHandler(Int32 list, MenuHandler handler)
{
    return Call(host.Menu_InstallHandler, list, handler);
}

// The guid is taken by reference and may be a temporary, as in Initialize: it lives until this
// call has returned.
GSErrCode HostApi_Window_RegisterModeless(Int32 referenceId, PaletteHandler handler, UInt32 flags, const API_Guid& guid)
{
    return Call(host.Window_RegisterModeless, referenceId, handler, flags, guid);
}

GSErrCode HostApi_Window_UnregisterModeless(Int32 referenceId)
{
    return Call(host.Window_UnregisterModeless, referenceId);
}

// The command is handed on by reference, without a copy at this level. Both the result of the
// command and any refusal by the host can reach the caller only through the one returned code.
GSErrCode HostApi_Command_CallUndoable(const GS::UniString& name, const std::function<GSErrCode()>& command)
{
    return Call(host.Command_CallUndoable, name, command);
}

GSErrCode HostApi_Report_Write(const GS::UniString& text, bool withDialog)
{
    return Call(host.Report_Write, text, withDialog);
}

GSErrCode HostApi_View_Redraw()
{
    return Call(host.View_Redraw);
}

GSErrCode HostApi_Notify_InstallElementObserver(ElementHandler handler)
{
    return Call(host.Notify_InstallElementObserver, handler);
}

GSErrCode HostApi_Notify_CatchNewElement(const API_ToolItem& item, ElementHandler handler)
{
    return Call(host.Notify_CatchNewElement, item, handler);
}

GSErrCode HostApi_Notify_CatchSelectionChange(SelectionHandler handler)
{
    return Call(host.Notify_CatchSelectionChange, handler);
}

GSErrCode HostApi_Notify_GetPreviousElement(API_Element* element, API_ElementMemo* memo, UInt32 memoMask, UInt32 flags)
{
    return Call(host.Notify_GetPreviousElement, element, memo, memoMask, flags);
}

GSErrCode HostApi_Selection_Get(API_SelectionRecord* selection, GS::Array<API_Neig>* items, bool onlyEditable,
                                bool partial, Int32 relation)
{
    return Call(host.Selection_Get, selection, items, onlyEditable, partial, relation);
}

GSErrCode HostApi_Element_Get(API_Element* element, UInt32 mask)
{
    return Call(host.Element_Get, element, mask);
}

GSErrCode HostApi_Element_GetMemo(const API_Guid& guid, API_ElementMemo* memo, UInt32 memoMask)
{
    return Call(host.Element_GetMemo, guid, memo, memoMask);
}

GSErrCode HostApi_Element_GetRelations(const API_Guid& guid, ElementType type, API_WallRelation* relation,
                                       const void* reserved)
{
    return Call(host.Element_GetRelations, guid, type, relation, reserved);
}

GSErrCode HostApi_Element_GetDefaults(API_Element* element, API_ElementMemo* memo)
{
    return Call(host.Element_GetDefaults, element, memo);
}

GSErrCode HostApi_Element_ChangeDefaults(const API_Element& element, const API_ElementMemo& memo,
                                         const API_ElementMask& mask)
{
    return Call(host.Element_ChangeDefaults, element, memo, mask);
}

GSErrCode HostApi_Element_Create(API_Element* element, const API_ElementMemo& memo)
{
    return Call(host.Element_Create, element, memo);
}

GSErrCode HostApi_Element_Change(const API_Element& element, const API_ElementMask& mask, const API_ElementMemo& memo,
                                 UInt32 memoMask, bool withDelete)
{
    return Call(host.Element_Change, element, mask, memo, memoMask, withDelete);
}

GSErrCode HostApi_Element_Delete(const GS::Array<API_Guid>& guids)
{
    return Call(host.Element_Delete, guids);
}

GSErrCode HostApi_Element_Tool(const GS::Array<API_Guid>& guids, UInt32 command, void* parameter)
{
    return Call(host.Element_Tool, guids, command, parameter);
}

GSErrCode HostApi_Element_Link(const API_Guid& source, const API_Guid& target, UInt32 flags)
{
    return Call(host.Element_Link, source, target, flags);
}

GSErrCode HostApi_Element_Unlink(const API_Guid& source, const API_Guid& target)
{
    return Call(host.Element_Unlink, source, target);
}

GSErrCode HostApi_Element_GetLinks(const API_Guid& source, GS::Array<API_Guid>* targets)
{
    return Call(host.Element_GetLinks, source, targets);
}

GSErrCode HostApi_Element_GetLinkFlags(const API_Guid& source, const API_Guid& target, UInt32* flags)
{
    return Call(host.Element_GetLinkFlags, source, target, flags);
}

GSErrCode HostApi_Element_AttachObserver(const API_Guid& guid, UInt32 flags)
{
    return Call(host.Element_AttachObserver, guid, flags);
}

GSErrCode HostApi_Element_Get3DInfo(const API_ElementHeader& header, API_BodyRange* range)
{
    return Call(host.Element_Get3DInfo, header, range);
}

// The table's member is called Model3D_GetComponent, because a C++ name cannot begin with a digit.
GSErrCode HostApi_3D_GetComponent(API_ComponentRecord* component)
{
    return Call(host.Model3D_GetComponent, component);
}

GSErrCode HostApi_LibPart_Search(API_LibPartRecord* part, bool createIfMissing, bool onlyPlaceable)
{
    return Call(host.LibPart_Search, part, createIfMissing, onlyPlaceable);
}

GSErrCode HostApi_LibPart_GetParams(UInt32 index, double* sizeA, double* sizeB, Int32* count, GSHandle* parameters)
{
    return Call(host.LibPart_GetParams, index, sizeA, sizeB, count, parameters);
}

GSErrCode HostApi_Dispose_ElementMemo(API_ElementMemo* memo)
{
    return Call(host.Dispose_ElementMemo, memo);
}

GSErrCode HostApi_Dispose_Relations(API_WallRelation* relation)
{
    return Call(host.Dispose_Relations, relation);
}

GSErrCode HostApi_Dispose_AddPars(GSHandle* parameters)
{
    return Call(host.Dispose_AddPars, parameters);
}

// The code decides how the host reads a, b and c. They are untyped, so the compiler cannot notice
// a wrong type or order; a new code is best given a typed wrapper like those below.
GSErrCode HostApi_Environment(UInt32 code, void* a, void* b, void* c)
{
    return Call(host.Environment, code, a, b, c);
}

// Works like HostApi_Environment, but with five pointers. The wrappers below use at most two of
// them, and the defaults in the header make the rest null.
GSErrCode HostApi_Interface(UInt32 code, void* a, void* b, void* c, void* d, void* e)
{
    return Call(host.Interface, code, a, b, c, d, e);
}

GSErrCode HostApi_Goodies(UInt32 code, void* a, void* b, void* c, void* d)
{
    return Call(host.Goodies, code, a, b, c, d);
}

GSErrCode HostApi_Automate(UInt32 code, void* a, void* b, void* c)
{
    return Call(host.Automate, code, a, b, c);
}

// The address of the caller's pointer goes into slot a as it is, so a result is written straight
// into the caller's variable. The wrappers that take a pointer to a project location, settings or
// a flag work the same way.
GSErrCode HostApi_Environment_GetMainWindow(void** window)
{
    return HostApi_Environment(HostCode::kGetMainWindow, window);
}

GSErrCode HostApi_Environment_GetProject(IO::Location* file)
{
    return HostApi_Environment(HostCode::kGetProject, file);
}

GSErrCode HostApi_Environment_GetLibGlobalSettings(API_LibGlobalSettings* settings)
{
    return HostApi_Environment(HostCode::kGetLibGlobalSettings, settings);
}

GSErrCode HostApi_Environment_ChangeLibGlobalSettings(API_LibGlobalSettings* settings)
{
    return HostApi_Environment(HostCode::kChangeLibGlobalSettings, settings);
}

// The folder is taken by value because the slot needs a pointer to non-const. The address is that
// of the local copy, so it is valid only until this function returns, and a change made through it
// does not reach the caller.
GSErrCode HostApi_Environment_AddLibraries(IO::Location folder)
{
    return HostApi_Environment(HostCode::kAddLibraries, &folder);
}

GSErrCode HostApi_Environment_IsSuspendGroupsOn(bool* on)
{
    return HostApi_Environment(HostCode::kIsSuspendGroupsOn, on);
}

// Two ways of passing meet here: stories is already a pointer and goes as it is, while mask is a
// plain number and goes by address. Casting the mask itself to a pointer would make the receiver
// read from a wrong address.
GSErrCode HostApi_Environment_GetStoryInfo(API_StoryList* stories, UInt32 mask)
{
    return HostApi_Environment(HostCode::kGetStoryInfo, stories, &mask);
}

// Slot b holds the address of the parameter onCursor, not the handler itself, so the receiver has
// to read through it once more to get the handler. A null handler therefore still arrives as a
// non-null slot.
GSErrCode HostApi_Interface_GetPoint(API_PointRequest* request, CursorHandler onCursor)
{
    return HostApi_Interface(HostCode::kGetPoint, request, &onCursor);
}

GSErrCode HostApi_Interface_DrawRubberLine(API_RubberLine line)
{
    return HostApi_Interface(HostCode::kDrawRubberLine, &line);
}

// Only the item goes by address; reserved is already a pointer and is passed unchanged, so null
// stays null.
GSErrCode HostApi_Interface_SetToolboxItem(API_ToolItem item, void* reserved)
{
    return HostApi_Interface(HostCode::kSetToolboxItem, &item, reserved);
}

GSErrCode HostApi_Goodies_ElemTypeOfNeig(API_Neig item, ElementType* type)
{
    return HostApi_Goodies(HostCode::kElemTypeOfNeig, &item, type);
}

// Both arguments go by address, the flags too, as with the mask of
// HostApi_Environment_GetStoryInfo.
GSErrCode HostApi_Goodies_RunParamScript(API_ElementHeader header, UInt32 flags)
{
    return HostApi_Goodies(HostCode::kRunParamScript, &header, &flags);
}

GSErrCode HostApi_Goodies_OpenParams(API_ParameterOwner owner)
{
    return HostApi_Goodies(HostCode::kOpenParams, &owner);
}

GSErrCode HostApi_Goodies_GetParams(API_OpenedParameters* opened)
{
    return HostApi_Goodies(HostCode::kGetParams, opened);
}

GSErrCode HostApi_Goodies_CloseParams()
{
    return HostApi_Goodies(HostCode::kCloseParams);
}

// The box goes by address of the local copy, whereas window and reserved are handed on unchanged.
GSErrCode HostApi_Automate_Zoom(API_Box box, void* window, void* reserved)
{
    return HostApi_Automate(HostCode::kZoom, &box, window, reserved);
}

GS::UniString HostApi_Goodies_GetElemTypeName(ElementType type)
{
    GS::UniString name;
    // Here the slot carries the type's number itself, not the address of a variable, unlike in the
    // other wrappers. The cast through intptr_t first widens the number to the size of a pointer.
    // The returned code is dropped, so after a failed call that wrote nothing the name is still
    // empty.
    HostApi_Goodies(HostCode::kGetElemTypeName, reinterpret_cast<void*>(static_cast<std::intptr_t>(type)), &name);
    return name;
}
