#pragma once

#include <httplib.h>

#include <mutex>
#include <thread>

/// A real server on loopback that stands in for the maker's.
class VersionService {
public:
    enum class Scheme { Https, Http };

    explicit VersionService(Scheme scheme = Scheme::Https);
    ~VersionService();

    /// How every GET is answered from now on. The handler runs on a thread of the server.
    void Answer(httplib::Server::Handler next);
    void Reply(const std::string& body, int status = 200);

    int Port() const { return port; }
    /// The host and target of each request so far.
    std::vector<std::string> Requests() const;

private:
    std::unique_ptr<httplib::Server> server;
    int port;
    std::thread thread;

    mutable std::mutex mutex;
    httplib::Server::Handler handler;
    std::vector<std::string> requests;
};

/// Where the transfers of the linked add-on end up. The test program wraps curl_easy_perform to see to that, so the
/// add-on needs no switch and verifies the peer as it always does.
struct Route {
    int port = 0;        ///< on loopback, for every address but those with the port 80
    int plainPort = 0;   ///< on loopback, for those
    bool trusted = true; ///< whether the service's certificate is a trust anchor
};

void SetRoute(const Route& next);
