/*
 * Puts a shell script named start first on the PATH, so that a child process that runs start only
 * appends its arguments to a log. The constructor makes the folder and script and changes PATH,
 * TakeAddresses drains the log, and the destructor restores PATH and deletes the folder.
 */
#include "host/StartCommand.hpp"

#include "host/Host.hpp"

#include <cstdlib>
#include <fstream>

namespace standin {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogName = "addresses";

fs::path MakeTemporaryFolder()
{
    std::error_code error;
    const fs::path parent = fs::temp_directory_path(error);
    std::string name = (parent / "mosaro-host-XXXXXX").string();
    if (error || mkdtemp(name.data()) == nullptr)
        throw HostError("cannot make a temporary folder for the start command");
    return fs::absolute(name);
}

} // namespace

StartCommand::StartCommand() : folder(MakeTemporaryFolder()), log(folder / kLogName)
{
    const fs::path script = folder / "start";
    // Cutting the script's own name off $0 puts the log beside the script, whatever the caller's
    // working directory. Each call adds one line.
    std::ofstream(script) << "#!/bin/sh\n"
                          << R"(printf '%s\n' "$*" >> "${0%/*}/)" << kLogName << "\"\n";
    std::error_code ignored;
    fs::permissions(script, fs::perms::owner_all, ignored);

    if (const char* path = std::getenv("PATH"))
        formerPath = path;
    // Without a former PATH no colon is added, because an empty entry would mean the current
    // directory.
    setenv("PATH", (folder.string() + (formerPath ? ":" + *formerPath : "")).c_str(), 1);
}

StartCommand::~StartCommand()
{
    if (formerPath)
        setenv("PATH", formerPath->c_str(), 1);
    else
        unsetenv("PATH");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::vector<std::string> StartCommand::TakeAddresses()
{
    std::error_code ignored;
    if (!fs::exists(log, ignored))
        return {};
    std::vector<std::string> addresses;
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);)
        addresses.push_back(line);
    fs::remove(log, ignored);
    return addresses;
}

} // namespace standin
