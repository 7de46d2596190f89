/*
 * Performs the version request with libcurl. Set must come before Fetch, which opens a new handle,
 * lets CurlWriteToString gather the body in a member string and passes it to EvaluateVersionReply.
 * When a step fails, the caller gets a default result, which means no update. All callers of
 * GetUpdateChecker share one instance and therefore its settings.
 */
#include "update/UpdateChecker.hpp"

#include <curl/curl.h>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

constexpr long kTransferLimitSeconds = 1;
/// The time limit does not cover parsing, and RapidJSON does not survive a failed allocation.
constexpr std::size_t kLargestReply = 1U << 20U;

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

void PrepareRequest(CURL* handle, const std::string& url, std::string* response)
{
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, CurlWriteToString);
    // libcurl keeps this pointer, so the string must outlive the transfer.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, response);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferLimitSeconds);
    curl_easy_setopt(handle, CURLOPT_SSL_OPTIONS, long{CURLSSLOPT_NATIVE_CA});
    // Any other scheme would take the reply from a peer that nobody has checked.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
}

} // namespace

void UpdateChecker::Set(const std::string& serviceUrl, UInt32 major, UInt32 minor, UInt32 patch)
{
    url = serviceUrl;
    version = {major, minor, patch};
    enabled = true;
}

UpdateCheckResult UpdateChecker::Fetch()
{
    if (!enabled)
        return {};
    // Cleans up on every return path, and does nothing when the handle is null.
    const CurlHandle handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle)
        return {};

    PrepareRequest(handle.get(), url, &response);
    // The member still holds the reply of an earlier call, and the callback only appends.
    response.clear();
    // An HTTP error status still counts as CURLE_OK here. Its page goes to the parser, where text
    // that is not JSON gives version 0.0.0, which is never higher.
    if (const CURLcode code = curl_easy_perform(handle.get()); code != CURLE_OK) {
        std::fprintf(stderr, "curl_easy_perform() failed: %s\n", curl_easy_strerror(code));
        return {};
    }
    return EvaluateVersionReply(response, version);
}

UpdateChecker& GetUpdateChecker()
{
    static UpdateChecker checker;
    return checker;
}

std::size_t CurlWriteToString(char* data, std::size_t size, std::size_t count, void* text) noexcept
{
    std::string& reply = *static_cast<std::string*>(text);
    if (reply.size() + size * count > kLargestReply)
        return 0;
    try {
        reply.append(data, size * count);
        return size * count;
    } catch (const std::exception&) {
        // An exception must not unwind through libcurl.
        return 0;
    }
}
