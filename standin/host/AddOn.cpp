/*
 * Gets an add-on's entry functions, either from options for code linked into the program or from a
 * shared library, and drives its life cycle. The constructor only finds and checks the functions;
 * Start has to follow before the add-on can work, and Stop ends it. Failures come out as HostError
 * with the file's path in front.
 */
#include "host/AddOn.hpp"

#include <dlfcn.h>

namespace standin {

AddOn::AddOn(const HostOptions& options) : setTable(options.setTable)
{
    // dlopen would look for a bare name along the library path.
    std::error_code ignored;
    // On an error the path becomes empty, which Load refuses.
    file = std::filesystem::absolute(options.addOnFile, ignored).lexically_normal();

    // Load also replaces setTable, so the check of both has to come after it.
    const GetEntriesFunction getEntries = options.getEntries != nullptr ? options.getEntries : Load();
    Require(getEntries != nullptr && setTable != nullptr, "not an add-on: an export is missing");
    Require(getEntries(&entries) == NoError && entries.checkEnvironment != nullptr &&
                entries.registerInterface != nullptr && entries.initialize != nullptr && entries.freeData != nullptr,
            "not an add-on: an entry function is missing");
}

void AddOn::Start(const API_FunctionTable& table) const
{
    try {
        Require(setTable(&table) == NoError, "the add-on refuses the function table");
        API_AddOnDescription description;
        entries.checkEnvironment(&description);
        Require(entries.registerInterface() == NoError, "the add-on fails to register its interface");
        Require(entries.initialize() == NoError, "the add-on fails to initialise");
    } catch (const HostError&) {
        // A start that fails halfway leaves the add-on with an empty table.
        HandOver({});
        throw;
    }
}

void AddOn::Stop() const
{
    entries.freeData();
    // An add-on that is linked into the program outlives the host.
    HandOver({});
}

void AddOn::HandOver(const API_FunctionTable& table) const
{
    setTable(&table);
}

void AddOn::Unloader::operator()(void* loaded) const
{
    dlclose(loaded);
}

GetEntriesFunction AddOn::Load()
{
    Require(!file.empty(), "no add-on file is named");
    library.reset(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
    // dlerror tells of the latest failure, so it is read before any other dl call.
    if (library == nullptr)
        throw HostError(std::string("cannot load the add-on: ") + dlerror());
    setTable = reinterpret_cast<SetTableFunction>(dlsym(library.get(), "SetImportedFuncAddrs"));
    return reinterpret_cast<GetEntriesFunction>(dlsym(library.get(), "GetExportedFuncAddrs"));
}

void AddOn::Require(bool holds, const std::string& problem) const
{
    if (!holds)
        throw HostError(file.string() + ": " + problem);
}

} // namespace standin
