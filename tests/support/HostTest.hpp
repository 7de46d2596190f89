#pragma once

#include "host/Exports.hpp"
#include "host/Host.hpp"

/// Loads the built library, as the real host would.
inline standin::HostOptions LoadedAddOn(const standin::Stories& stories = {})
{
    return {.addOnFile = MOSARO_ADDON_FILE, .stories = stories};
}

/// Drives the copy of the add-on that is linked into the test, so that the test can also call its functions.
inline standin::HostOptions LinkedAddOn(const standin::Stories& stories = {})
{
    return {MOSARO_ADDON_FILE, GetExportedFuncAddrs, SetImportedFuncAddrs, stories};
}
