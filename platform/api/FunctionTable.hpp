/*
 * Lets host and add-on call each other through two tables of plain function pointers. The host
 * obtains the add-on's entries through a GetEntriesFunction and hands over its own operations
 * through a SetTableFunction. The add-on then passes handlers back through the registering
 * operations, and the host reports events to them. Operations return an error code and deliver
 * results through pointer arguments, so check the code before reading a result.
 */
#pragma once

#include "api/Errors.hpp"
#include "api/Interaction.hpp"
#include "api/Library.hpp"
#include "api/Model3D.hpp"
#include "gs/Array.hpp"

#include <functional>

/// What the host offers; an operation that it lacks is null. After a non-zero code nothing was delivered.
struct API_FunctionTable {
    GSErrCode (*AddOn_GetOwnResModule)(GSResModule* module) = nullptr;
    GSErrCode (*AddOn_GetOwnLocation)(IO::Location* location) = nullptr;
    GSErrCode (*AddOn_KeepInMemory)(bool keep) = nullptr;
    GSErrCode (*Resource_GetIndString)(GS::UniString* text, Int32 list, Int32 item, GSResModule module) = nullptr;
    GSErrCode (*Register_Menu)(Int32 list, Int32 promptList, Int32 position, UInt32 flags) = nullptr;
    GSErrCode (*Register_ResourceLibrary)(const void* reserved) = nullptr;
    GSErrCode (*Menu_InstallHandler)(Int32 list, MenuHandler handler) = nullptr;
    // The handler is given a reference id too, so one handler can tell several palettes apart.
    // Unregistering goes by the same id.
    GSErrCode (*Window_RegisterModeless)(Int32 referenceId, PaletteHandler handler, UInt32 flags,
                                         const API_Guid& guid) = nullptr;
    GSErrCode (*Window_UnregisterModeless)(Int32 referenceId) = nullptr;
    // Takes a std::function, so the command may capture local state. The handlers are plain
    // pointers and can reach only static or global state.
    GSErrCode (*Command_CallUndoable)(const GS::UniString& name, const std::function<GSErrCode()>& command) = nullptr;
    GSErrCode (*Report_Write)(const GS::UniString& text, bool withDialog) = nullptr;
    GSErrCode (*View_Redraw)() = nullptr;

    GSErrCode (*Notify_InstallElementObserver)(ElementHandler handler) = nullptr;
    GSErrCode (*Notify_CatchNewElement)(const API_ToolItem& item, ElementHandler handler) = nullptr;
    GSErrCode (*Notify_CatchSelectionChange)(SelectionHandler handler) = nullptr;
    GSErrCode (*Notify_GetPreviousElement)(API_Element* element, API_ElementMemo* memo, UInt32 memoMask,
                                           UInt32 flags) = nullptr;

    // The polygon handle in the selection record has to be killed even if the caller wants just
    // the items.
    GSErrCode (*Selection_Get)(API_SelectionRecord* selection, GS::Array<API_Neig>* items, bool onlyEditable,
                               bool partial, Int32 relation) = nullptr;
    // The record is input as well as output: no other argument can say which element is meant, so
    // its header must be set first.
    GSErrCode (*Element_Get)(API_Element* element, UInt32 mask) = nullptr;
    GSErrCode (*Element_GetMemo)(const API_Guid& guid, API_ElementMemo* memo, UInt32 memoMask) = nullptr;
    // A relation can hold seven handles: two for the outline and one in each of five connection
    // lists. Dispose_Relations takes the whole record.
    GSErrCode (*Element_GetRelations)(const API_Guid& guid, ElementType type, API_WallRelation* relation,
                                      const void* reserved) = nullptr;
    GSErrCode (*Element_GetDefaults)(API_Element* element, API_ElementMemo* memo) = nullptr;
    GSErrCode (*Element_ChangeDefaults)(const API_Element& element, const API_ElementMemo& memo,
                                        const API_ElementMask& mask) = nullptr;
    GSErrCode (*Element_Create)(API_Element* element, const API_ElementMemo& memo) = nullptr;
    // The element mask picks fields of the record, while memoMask picks parts of the memo by bits:
    // polygon and parameters together are 1 | 4 = 5.
    GSErrCode (*Element_Change)(const API_Element& element, const API_ElementMask& mask, const API_ElementMemo& memo,
                                UInt32 memoMask, bool withDelete) = nullptr;
    GSErrCode (*Element_Delete)(const GS::Array<API_Guid>& guids) = nullptr;
    GSErrCode (*Element_Tool)(const GS::Array<API_Guid>& guids, UInt32 command, void* parameter) = nullptr;
    // A link is named by source and target in that order, and Element_GetLinks leads from a source
    // to its targets; the table has no query in the other direction.
    GSErrCode (*Element_Link)(const API_Guid& source, const API_Guid& target, UInt32 flags) = nullptr;
    GSErrCode (*Element_Unlink)(const API_Guid& source, const API_Guid& target) = nullptr;
    GSErrCode (*Element_GetLinks)(const API_Guid& source, GS::Array<API_Guid>* targets) = nullptr;
    GSErrCode (*Element_GetLinkFlags)(const API_Guid& source, const API_Guid& target, UInt32* flags) = nullptr;
    GSErrCode (*Element_AttachObserver)(const API_Guid& guid, UInt32 flags) = nullptr;
    // Both ends of the range count, so 3 to 5 is three bodies. Read a body through
    // Model3D_GetComponent before its polygons, edges or vertices, whose indices refer to the body
    // read last.
    GSErrCode (*Element_Get3DInfo)(const API_ElementHeader& header, API_BodyRange* range) = nullptr;

    GSErrCode (*Model3D_GetComponent)(API_ComponentRecord* component) = nullptr;

    GSErrCode (*LibPart_Search)(API_LibPartRecord* part, bool createIfMissing, bool onlyPlaceable) = nullptr;
    GSErrCode (*LibPart_GetParams)(UInt32 index, double* sizeA, double* sizeB, Int32* count,
                                   GSHandle* parameters) = nullptr;

    GSErrCode (*Dispose_ElementMemo)(API_ElementMemo* memo) = nullptr;
    GSErrCode (*Dispose_Relations)(API_WallRelation* relation) = nullptr;
    // The parameters own array handles of their own, which would leak if only the outer handle
    // were killed.
    GSErrCode (*Dispose_AddPars)(GSHandle* parameters) = nullptr;

    // The compiler cannot check the void pointers of the four dispatchers: the types and their
    // order must match the note beside the code in HostCode, and a code must go to the dispatcher
    // named there.
    GSErrCode (*Environment)(UInt32 code, void* a, void* b, void* c) = nullptr;
    GSErrCode (*Interface)(UInt32 code, void* a, void* b, void* c, void* d, void* e) = nullptr;
    // For kGetElemTypeName the first pointer is not an address but the type's number, 1 for a
    // wall, and must not be dereferenced.
    GSErrCode (*Goodies)(UInt32 code, void* a, void* b, void* c, void* d) = nullptr;
    GSErrCode (*Automate)(UInt32 code, void* a, void* b, void* c) = nullptr;
};

/// What the add-on offers. The host calls the four functions in this order.
struct API_EntryTable {
    Int32 (*checkEnvironment)(API_AddOnDescription* description) = nullptr;
    GSErrCode (*registerInterface)() = nullptr;
    GSErrCode (*initialize)() = nullptr;
    GSErrCode (*freeData)() = nullptr;
    GSResModule resources = nullptr;
};

/// The types of the two exports, GetExportedFuncAddrs and SetImportedFuncAddrs. The add-on copies the host's table.
using GetEntriesFunction = GSErrCode (*)(API_EntryTable* entries);
using SetTableFunction = GSErrCode (*)(const API_FunctionTable* table);
