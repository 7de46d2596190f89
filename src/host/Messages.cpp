/*
 * Looks a message up in the add-on's string list, with the enum value as the item number, and
 * writes it to the host's report with a dialog.
 */
#include "host/Messages.hpp"

#include "host/HostApi.hpp"

void ShowMessage(Message message)
{
    GS::UniString text;
    const GSResModule module = HostApi_AddOn_GetOwnResModule();
    if (HostApi_Resource_GetIndString(&text, kMessageList, static_cast<Int32>(message), module) == NoError)
        HostApi_Report_Write(text, true);
}
