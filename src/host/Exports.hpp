#pragma once

#include "api/FunctionTable.hpp"

// All that the library exports.
extern "C" {

/// Tells the host the entry functions and the resources. Defined beside the entry functions.
[[gnu::visibility("default")]] GSErrCode GetExportedFuncAddrs(API_EntryTable* entries);

/// Takes the host's table, through which every later host operation goes.
[[gnu::visibility("default")]] GSErrCode SetImportedFuncAddrs(const API_FunctionTable* table);
}
