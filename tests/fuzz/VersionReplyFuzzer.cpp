// build/fuzz/VersionReplyFuzzer -dict=tests/fuzz/VersionReply.dict -max_total_time=600

#include "update/VersionReply.hpp"
#include "update/WebAddress.hpp"

#include <cstdlib>
#include <strings.h>

namespace {

/// What reaches the shell must be one word that starts with a web scheme.
void CheckAddress(const std::string& address)
{
    if (!IsWebAddress(GS::UniString(address)))
        return;
    const bool web =
        strncasecmp(address.c_str(), "http://", 7) == 0 || strncasecmp(address.c_str(), "https://", 8) == 0;
    if (!web || address.find_first_of(" \t\r\n\"\\") != std::string::npos)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string reply(data, data + size);
    CheckAddress(EvaluateVersionReply(reply, {3, 7, 1}).updateLocation);
    CheckAddress(reply);
    return 0;
}
