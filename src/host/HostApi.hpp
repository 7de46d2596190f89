/*
 * Declares plain functions through which the add-on reaches the host, so that its other code needs
 * no access to the function table. They fall into direct operations, four dispatchers that take a
 * code with untyped pointers, and typed wrappers over these dispatchers. Functions that fill a
 * memo, relation or parameter handle have a matching Dispose function, and the owner classes pair
 * the two.
 */
#pragma once

#include "api/FunctionTable.hpp"

// Every call of the host. Each returns 0 or an error code, APIERR_NOTSUPPORTED when the host lacks the operation.
// Call them only from an entry function or a callback, and give what they fill to an owner (host/Owners.hpp).

/// Takes a copy of the host's table; null disconnects.
void ConnectToHost(const API_FunctionTable* table);

/// Null when the host does not tell.
GSResModule HostApi_AddOn_GetOwnResModule();
GSErrCode HostApi_AddOn_GetOwnLocation(IO::Location* location);
// Initialize asks for this before it installs its handlers, whose addresses the host then holds.
GSErrCode HostApi_AddOn_KeepInMemory(bool keep);
// A text is found by its list and its item number: Message::NothingSelected, for example, is item
// 10 of list 32600. Check the code before using the text, as ShowMessage does.
GSErrCode HostApi_Resource_GetIndString(GS::UniString* text, Int32 list, Int32 item, GSResModule module);
GSErrCode HostApi_Register_Menu(Int32 list, Int32 promptList, Int32 position, UInt32 flags);
GSErrCode HostApi_Register_ResourceLibrary(const void* reserved);
GSErrCode HostApi_Menu_InstallHandler(Int32 list, MenuHandler handler);
GSErrCode HostApi_Window_RegisterModeless(Int32 referenceId, PaletteHandler handler, UInt32 flags,
                                          const API_Guid& guid);
// Takes the reference id that was given to HostApi_Window_RegisterModeless. FreeData destroys the
// palette before it calls this.
GSErrCode HostApi_Window_UnregisterModeless(Int32 referenceId);
GSErrCode HostApi_Command_CallUndoable(const GS::UniString& name, const std::function<GSErrCode()>& command);
GSErrCode HostApi_Report_Write(const GS::UniString& text, bool withDialog);
GSErrCode HostApi_View_Redraw();

GSErrCode HostApi_Notify_InstallElementObserver(ElementHandler handler);
GSErrCode HostApi_Notify_CatchNewElement(const API_ToolItem& item, ElementHandler handler);
GSErrCode HostApi_Notify_CatchSelectionChange(SelectionHandler handler);
GSErrCode HostApi_Notify_GetPreviousElement(API_Element* element, API_ElementMemo* memo, UInt32 memoMask, UInt32 flags);

// The record can come back with a polygon handle that the caller must release; ReadSelection shows
// how. The two bools stand side by side, so swapping them compiles without a warning.
GSErrCode HostApi_Selection_Get(API_SelectionRecord* selection, GS::Array<API_Neig>* items, bool onlyEditable,
                                bool partial, Int32 relation);
// Reads and writes the same record: header.guid must name the element before the call. ReadElement
// sets it and passes 0 as the mask.
GSErrCode HostApi_Element_Get(API_Element* element, UInt32 mask);
GSErrCode HostApi_Element_GetMemo(const API_Guid& guid, API_ElementMemo* memo, UInt32 memoMask);
GSErrCode HostApi_Element_GetRelations(const API_Guid& guid, ElementType type, API_WallRelation* relation,
                                       const void* reserved);
GSErrCode HostApi_Element_GetDefaults(API_Element* element, API_ElementMemo* memo);
// The memo comes before the mask here, but after it in HostApi_Element_Change.
GSErrCode HostApi_Element_ChangeDefaults(const API_Element& element, const API_ElementMemo& memo,
                                         const API_ElementMask& mask);
GSErrCode HostApi_Element_Create(API_Element* element, const API_ElementMemo& memo);
GSErrCode HostApi_Element_Change(const API_Element& element, const API_ElementMask& mask, const API_ElementMemo& memo,
                                 UInt32 memoMask, bool withDelete);
GSErrCode HostApi_Element_Delete(const GS::Array<API_Guid>& guids);
GSErrCode HostApi_Element_Tool(const GS::Array<API_Guid>& guids, UInt32 command, void* parameter);
// A link has a direction. For a dependency the source is the wall or opening and the target is the
// tiled element to rebuild, so that a deleted source can still find its targets.
GSErrCode HostApi_Element_Link(const API_Guid& source, const API_Guid& target, UInt32 flags);
// Give source and target in the same order as for the link; the reverse order names a different
// link.
GSErrCode HostApi_Element_Unlink(const API_Guid& source, const API_Guid& target);
GSErrCode HostApi_Element_GetLinks(const API_Guid& source, GS::Array<API_Guid>* targets);
GSErrCode HostApi_Element_GetLinkFlags(const API_Guid& source, const API_Guid& target, UInt32* flags);
// New walls and openings are attached with flags 0, even if they touch no tiles yet, so that a
// later move is noticed.
GSErrCode HostApi_Element_AttachObserver(const API_Guid& guid, UInt32 flags);
GSErrCode HostApi_Element_Get3DInfo(const API_ElementHeader& header, API_BodyRange* range);

GSErrCode HostApi_3D_GetComponent(API_ComponentRecord* component);

GSErrCode HostApi_LibPart_Search(API_LibPartRecord* part, bool createIfMissing, bool onlyPlaceable);
// Besides the sizes and the count this yields a handle that has to go back through
// HostApi_Dispose_AddPars; a ParameterList does that at the end of its scope.
GSErrCode HostApi_LibPart_GetParams(UInt32 index, double* sizeA, double* sizeB, Int32* count, GSHandle* parameters);

GSErrCode HostApi_Dispose_ElementMemo(API_ElementMemo* memo);
GSErrCode HostApi_Dispose_Relations(API_WallRelation* relation);
// Takes the address of the handle, not the handle. ParameterList calls it only for a handle that
// is not null.
GSErrCode HostApi_Dispose_AddPars(GSHandle* parameters);

// Slots left out are null. The pointers are untyped, so prefer a named wrapper where there is one.
GSErrCode HostApi_Environment(UInt32 code, void* a = nullptr, void* b = nullptr, void* c = nullptr);
GSErrCode HostApi_Interface(UInt32 code, void* a = nullptr, void* b = nullptr, void* c = nullptr, void* d = nullptr,
                            void* e = nullptr);
GSErrCode HostApi_Goodies(UInt32 code, void* a = nullptr, void* b = nullptr, void* c = nullptr, void* d = nullptr);
GSErrCode HostApi_Automate(UInt32 code, void* a = nullptr, void* b = nullptr, void* c = nullptr);

// The dispatchers' codes by name.
GSErrCode HostApi_Environment_GetMainWindow(void** window);
GSErrCode HostApi_Environment_GetProject(IO::Location* file);
GSErrCode HostApi_Environment_GetLibGlobalSettings(API_LibGlobalSettings* settings);
GSErrCode HostApi_Environment_ChangeLibGlobalSettings(API_LibGlobalSettings* settings);
GSErrCode HostApi_Environment_AddLibraries(IO::Location folder);
GSErrCode HostApi_Environment_IsSuspendGroupsOn(bool* on);
GSErrCode HostApi_Environment_GetStoryInfo(API_StoryList* stories, UInt32 mask);
GSErrCode HostApi_Interface_GetPoint(API_PointRequest* request, CursorHandler onCursor);
GSErrCode HostApi_Interface_DrawRubberLine(API_RubberLine line);
GSErrCode HostApi_Interface_SetToolboxItem(API_ToolItem item, void* reserved);
GSErrCode HostApi_Goodies_ElemTypeOfNeig(API_Neig item, ElementType* type);
GSErrCode HostApi_Goodies_RunParamScript(API_ElementHeader header, UInt32 flags);
GSErrCode HostApi_Goodies_OpenParams(API_ParameterOwner owner);
GSErrCode HostApi_Goodies_GetParams(API_OpenedParameters* opened);
// Neither this nor HostApi_Goodies_GetParams names an owner; only HostApi_Goodies_OpenParams does,
// so the order is open, get, close.
GSErrCode HostApi_Goodies_CloseParams();
GSErrCode HostApi_Automate_Zoom(API_Box box, void* window, void* reserved);
/// Empty when the host does not tell.
GS::UniString HostApi_Goodies_GetElemTypeName(ElementType type);
