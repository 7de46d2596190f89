/*
 * Hands the host's function table to ConnectToHost and answers NoError, also for a null table.
 */
#include "host/Exports.hpp"

#include "host/HostApi.hpp"

GSErrCode SetImportedFuncAddrs(const API_FunctionTable* table)
{
    ConnectToHost(table);
    return NoError;
}
