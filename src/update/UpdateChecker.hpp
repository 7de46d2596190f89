#pragma once

#include "update/VersionReply.hpp"

/// Asks the version service whether there is a release above the add-on's own.
class UpdateChecker {
public:
    /// Enables the checker, with the service's address and the add-on's own version.
    void Set(const std::string& serviceUrl, UInt32 major, UInt32 minor, UInt32 patch);

    /// One blocking request of at most a second. A failed transfer writes a line to standard error and, like a checker
    /// that was never set, reports no update.
    UpdateCheckResult Fetch();

private:
    bool enabled = false;
    ReleaseVersion version;
    std::string url;
    std::string response;
};

UpdateChecker& GetUpdateChecker();

/// libcurl's write callback: appends the block to the std::string at `text` and returns its size. A block that would
/// take the text beyond 1 MiB, or for which there is no memory, gives 0, which ends the transfer.
std::size_t CurlWriteToString(char* data, std::size_t size, std::size_t count, void* text) noexcept;
