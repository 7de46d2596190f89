#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standin {

/// While it lives, the command shell has a `start` command that notes its address and opens nothing.
class StartCommand {
public:
    /// Throws HostError when no temporary folder can be made.
    StartCommand();
    ~StartCommand();
    StartCommand(const StartCommand&) = delete;
    StartCommand& operator=(const StartCommand&) = delete;

    /// The addresses given since the last call.
    std::vector<std::string> TakeAddresses();

private:
    std::filesystem::path folder;
    std::filesystem::path log;
    std::optional<std::string> formerPath;
};

} // namespace standin
