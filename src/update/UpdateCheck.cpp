/*
 * Gives the shared checker the service address and the add-on's own version, fetches once and, if
 * there is a higher version and the user agrees, opens the location named in the reply. That
 * location comes from the network, so OpenUrlInBrowser puts it through IsWebAddress before the
 * shell sees it.
 */
#include "update/UpdateCheck.hpp"

#include "dg/Dialogs.hpp"
#include "gs/Resources.hpp"
#include "host/HostApi.hpp"
#include "host/Messages.hpp"
#include "host/Version.hpp"
#include "shell/Shell.hpp"
#include "update/UpdateChecker.hpp"
#include "update/WebAddress.hpp"

#include <cstdlib>

namespace {

constexpr const char* kServicePath = "/movra_update/movra_update.php?id=mosaro";
constexpr short kWarningAlert = -2;
constexpr short kUpdateButton = 1;
constexpr int kShowDefault = 10;

UInt32 VersionNumber(const char* text)
{
    // Reading stops at the first character that is not a digit, so "12b" gives 12 and text without
    // a leading number gives 0.
    return static_cast<UInt32>(std::atoi(text));
}

bool UserWantsUpdate()
{
    const GSResModule module = HostApi_AddOn_GetOwnResModule();
    const auto textOf = [module](Message message) {
        GS::UniString text;
        // Runs only after the null check below, because && evaluates the alert's arguments last.
        RSGetIndString_ParamAdapter(&text, kMessageList, static_cast<Int32>(message), module);
        return text;
    };
    // Without the resources the alert would have neither a text nor a button.
    return module != nullptr &&
           DGAlert(kWarningAlert, textOf(Message::UpdateTitle), textOf(Message::UpdateText), {},
                   textOf(Message::UpdateButton), textOf(Message::CancelButton), {}) == kUpdateButton;
}

/// WCHAR is a UTF-16 unit everywhere, but a type of its own on Windows.
std::basic_string<WCHAR> ShellText(const GS::UniString& text)
{
    return {text.Utf16().begin(), text.Utf16().end()};
}

} // namespace

void CheckForUpdate()
{
    UpdateChecker& checker = GetUpdateChecker();
    checker.Set(std::string(kWebSite) + kServicePath, VersionNumber(kVersionMajor), VersionNumber(kVersionMinor),
                VersionNumber(kVersionPatch));
    const UpdateCheckResult result = checker.Fetch();
    if (result.available && UserWantsUpdate())
        OpenUrlInBrowser(GS::UniString(result.updateLocation));
}

void OpenUrlInBrowser(const GS::UniString& address)
{
    if (!IsWebAddress(address))
        return;
    void* window = nullptr;
    // Without a main window the shell call simply gets no owner, which ShellExecuteW accepts.
    if (HostApi_Environment_GetMainWindow(&window) != NoError)
        window = nullptr;
    // The temporary strings live until the end of this statement, so their pointers stay valid
    // throughout the call.
    ShellExecuteW(static_cast<HWND>(window), ShellText("open").c_str(), ShellText(address).c_str(), nullptr, nullptr,
                  kShowDefault);
}
