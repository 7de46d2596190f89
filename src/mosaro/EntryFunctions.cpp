// The add-on's life cycle, from the host's first look at it down to unloading.

#include "host/Exports.hpp"
#include "host/Guard.hpp"
#include "host/HostApi.hpp"
#include "mosaro/ElementEvents.hpp"
#include "mosaro/EmbeddedResources.hpp"
#include "mosaro/Menu.hpp"
#include "operation/ObjectLibrary.hpp"
#include "palette/PaletteControl.hpp"

namespace {

constexpr Int32 kDescriptionList = 32000;
constexpr Int32 kNameItem = 1;
constexpr Int32 kDescriptionItem = 2;

/// A menu of one item, which has no handler.
constexpr Int32 kTitleMenu = 32710;

// Values whose meaning only the host knows.
constexpr Int32 kAddOnKind = 2;
constexpr Int32 kTitleMenuPosition = 12;
constexpr UInt32 kPaletteFlags = 151;

Int32 CheckEnvironment(API_AddOnDescription* addOn)
{
    if (addOn != nullptr) {
        Guarded([addOn] {
            const GSResModule module = HostApi_AddOn_GetOwnResModule();
            HostApi_Resource_GetIndString(&addOn->name, kDescriptionList, kNameItem, module);
            HostApi_Resource_GetIndString(&addOn->description, kDescriptionList, kDescriptionItem, module);
        });
    }
    return kAddOnKind;
}

GSErrCode RegisterInterface()
{
    return Guarded([] {
        HostApi_Register_Menu(kCommandMenu, 0, 0, 0);
        HostApi_Register_Menu(kTitleMenu, kTitleMenu, kTitleMenuPosition, 0);
        return HostApi_Register_ResourceLibrary(nullptr);
    });
}

GSErrCode Initialize()
{
    return Guarded([] {
        HostApi_AddOn_KeepInMemory(true);
        HostApi_Menu_InstallHandler(kCommandMenu, MenuCommandHandler);
        HostApi_Notify_InstallElementObserver(ElementEventHandler);
        HostApi_Notify_CatchNewElement({.type = ElementType::Wall}, ElementEventHandler);
        HostApi_Notify_CatchNewElement({.type = ElementType::Opening}, ElementEventHandler);
        HostApi_Notify_CatchSelectionChange(SelectionChangeHandler);
        const GSErrCode registered = HostApi_Window_RegisterModeless(kPaletteReferenceId, PaletteControlCallback,
                                                                     kPaletteFlags, kPaletteGuid.ToApiGuid());
        SetTextureFolderChosen(false);
        return registered;
    });
}

GSErrCode FreeData()
{
    // The host closes only a palette that it could register. One left open would call into unloaded code.
    DestroyMosaroPalette();
    Guarded([] { HostApi_Window_UnregisterModeless(kPaletteReferenceId); });
    return NoError;
}

} // namespace

GSErrCode GetExportedFuncAddrs(API_EntryTable* entries)
{
    if (entries == nullptr)
        return APIERR_BADPARS;
    *entries = {CheckEnvironment, RegisterInterface, Initialize, FreeData, &kEmbeddedResources};
    return NoError;
}
