/*
 * Runs an HTTP or HTTPS server on a loopback thread and steers the transfers that the test program
 * makes with curl_easy_perform to it. Each GET is logged and then answered by the handler set
 * last, with a mutex between the server's threads and the test's. SetRoute tells the wrapper which
 * ports to use and whether to add the certificate as an anchor, so it belongs before the transfer.
 */
#include "update/VersionService.hpp"

#include <curl/curl.h>

#include <csignal>

namespace {

Route route;

std::unique_ptr<httplib::Server> MakeServer(VersionService::Scheme scheme)
{
    if (scheme == VersionService::Scheme::Http)
        return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(SERVICE_CERTIFICATE, SERVICE_KEY);
}

} // namespace

VersionService::VersionService(Scheme scheme) : server(MakeServer(scheme)), port(server->bind_to_any_port("127.0.0.1"))
{
    if (port < 0)
        throw std::runtime_error("The version service cannot listen on loopback");
    // A client that has given up must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        // The handler is copied under the lock and called without it, so a slow answer holds up
        // neither Requests nor Answer. Answer or Reply must have been called before, as calling an
        // empty std::function throws.
        std::unique_lock lock(mutex);
        requests.push_back(request.get_header_value("Host") + request.target);
        const httplib::Server::Handler current = handler;
        lock.unlock();
        current(request, response);
    });
    thread = std::thread([this] { server->listen_after_bind(); });
    // A server that does not run yet would miss its stop.
    while (!server->is_running())
        std::this_thread::yield();
}

VersionService::~VersionService()
{
    // Stopping makes listen_after_bind return, and the thread has to be joined before the server
    // it uses is destroyed.
    server->stop();
    thread.join();
}

void VersionService::Answer(httplib::Server::Handler next)
{
    const std::lock_guard lock(mutex);
    handler = std::move(next);
}

void VersionService::Reply(const std::string& body, int status)
{
    Answer([body, status](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/json");
    });
}

std::vector<std::string> VersionService::Requests() const
{
    const std::lock_guard lock(mutex);
    return requests;
}

void SetRoute(const Route& next)
{
    route = next;
}

extern "C" CURLcode __real_curl_easy_perform(CURL* handle);

extern "C" CURLcode __wrap_curl_easy_perform(CURL* handle)
{
    // libcurl takes the first entry that matches. An empty host or port fits any, so the entry for
    // port 80 has to precede the catch-all.
    curl_slist* targets = curl_slist_append(nullptr, (":80:127.0.0.1:" + std::to_string(route.plainPort)).c_str());
    targets = curl_slist_append(targets, ("::127.0.0.1:" + std::to_string(route.port)).c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECT_TO, targets);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    if (route.trusted)
        curl_easy_setopt(handle, CURLOPT_CAINFO, SERVICE_CERTIFICATE);
    const CURLcode code = __real_curl_easy_perform(handle);
    // libcurl does not copy the list, so it must live until the transfer is over.
    curl_slist_free_all(targets);
    return code;
}
