/*
 * Switches the host's group suspension on for a scope and puts the earlier state back at its end.
 */
#include "palette/GroupSuspension.hpp"

#include "api/Codes.hpp"
#include "host/Guard.hpp"

GSErrCode SetSuspendGroups(bool on)
{
    bool state = false;
    if (const GSErrCode error = HostApi_Environment_IsSuspendGroupsOn(&state); error != NoError)
        return error;
    // The host command only toggles, so sending it when the state already matches would switch to
    // the opposite.
    return state == on ? NoError : HostApi_Element_Tool({}, HostCode::kToggleSuspendGroups, nullptr);
}

GroupSuspension::GroupSuspension()
{
    bool state = false;
    if (HostApi_Environment_IsSuspendGroupsOn(&state) != NoError)
        return;
    found = state;
    SetSuspendGroups(true);
}

GroupSuspension::~GroupSuspension()
{
    if (found)
        Guarded([state = *found] { return SetSuspendGroups(state); });
}
