/*
 * Runs the add-on's update check against a VersionService and looks at what the user would see. A
 * test sets the service's answer and, where needed, the route to it; Load then runs the menu
 * command, returns what the host showed and keeps the error output. The host drives the linked
 * copy of the add-on, so SetRoute and direct calls reach the same code as the menu command.
 */
#include "update/UpdateCheck.hpp"
#include "support/HostTest.hpp"
#include "update/UpdateChecker.hpp"
#include "update/VersionService.hpp"

#include <curl/curl.h>
#include <gmock/gmock.h>

#include <future>

namespace {

using standin::Shown;
using standin::ShownKind;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// These answer the offer by button position, in the order "Update", "Cancel".
constexpr int kUpdate = 1;
constexpr int kCancel = 2;

const std::string kPage = "https://movra.localhost/download?v=3.7.2";
const Shown kOffer{ShownKind::Alert,
                   "The Mosaro add-on you are using is not up to date. Click the \"Update\" button to "
                   "download the latest update and install it."};
const Shown kOpened{ShownKind::Opened, kPage};

// The tests count on 3.7.2 being newer than the add-on and 3.7.1 not. The page is inserted without
// escaping, so it must not hold quotes or backslashes.
std::string Release(int patch, const std::string& page = kPage)
{
    return R"({"version":{"major":3,"minor":7,"patch":)" + std::to_string(patch) + R"(},"update_location":")" + page +
           R"(","changelog":["Faster"]})";
}

class UpdateCheck : public testing::Test {
protected:
    UpdateCheck()
    {
        // By default a newer release is on offer; a test that needs another reply or route sets it
        // before calling Load.
        service.Reply(Release(2));
        SetRoute({service.Port()});
    }

    /// Runs the menu command, which must load the library and show the palette whatever the service does. Returns the
    /// alerts and the opened addresses.
    std::vector<Shown> Load(int answer = kUpdate)
    {
        // Each call begins a step of its own, so a second Load in the same test returns only what
        // that one showed.
        host.BeginStep({.answer = answer});
        testing::internal::CaptureStderr();
        const GSErrCode code = host.Menu(1);
        // The capture ends right after the command, because GoogleTest allows only one capture of
        // stderr at a time.
        errorOutput = testing::internal::GetCapturedStderr();

        EXPECT_EQ(code, NoError);
        EXPECT_THAT(host.Libraries(), testing::Contains(EndsWith("/movra_Mosaro")));
        EXPECT_TRUE(DG::Headless::ViewPalette().value_or(DG::Headless::PaletteView{}).visible);
        std::vector<Shown> shown = host.Report().shown;
        std::erase_if(shown, [](const Shown& item) { return item.kind == ShownKind::Report; });
        return shown;
    }

    void ExpectFailedTransfer(CURLcode code)
    {
        // Load has to run first, as it fills errorOutput. Its own checks also make sure that the
        // command succeeds despite the failed transfer.
        EXPECT_THAT(Load(), IsEmpty());
        EXPECT_EQ(errorOutput, std::string("curl_easy_perform() failed: ") + curl_easy_strerror(code) + "\n");
    }

    void RedirectTo(const std::string& site)
    {
        // Every path but "/moved" is redirected, so this service can also be the target when
        // `site` leads back to it. The site is captured by copy because the handler runs after
        // this function has returned.
        service.Answer([site](const httplib::Request& request, httplib::Response& response) {
            if (request.path == "/moved")
                response.set_content(Release(2), "application/json");
            else
                response.set_redirect(site + "/moved");
        });
    }

    // Members are destroyed in reverse order, so the service outlives the host.
    VersionService service;
    standin::Host host{LinkedAddOn()};
    std::string errorOutput;
};

TEST_F(UpdateCheck, ANewerReleaseIsOfferedAtEveryLoadAndOpenedOnUpdate)
{
    EXPECT_THAT(Load(kCancel), ElementsAre(kOffer));
    // The buttons are read before the next Load, which begins a new step.
    EXPECT_THAT(host.Report().alertButtons, ElementsAre("Update", "Cancel"));
    EXPECT_THAT(service.Requests(), ElementsAre(MOSARO_WEB_HOST "/movra_update/movra_update.php?id=mosaro"));
    EXPECT_THAT(Load(kUpdate), ElementsAre(kOffer, kOpened));
    EXPECT_EQ(errorOutput, "");
}

TEST_F(UpdateCheck, TheSameAnOlderOrAMalformedReplyShowsNothing)
{
    // The transfer itself succeeds in each case, so even an unreadable or empty reply must leave
    // no error output.
    for (const std::string& reply : {Release(1), Release(0), std::string("<html>Maintenance</html>"), std::string()}) {
        service.Reply(reply);
        EXPECT_THAT(Load(), IsEmpty()) << reply;
        EXPECT_EQ(errorOutput, "") << reply;
    }
}

TEST_F(UpdateCheck, EachCheckReadsItsOwnReply)
{
    EXPECT_THAT(Load(), ElementsAre(kOffer, kOpened));
    // An offer after this reply would mean that something of the first one was kept.
    service.Reply(Release(1));
    EXPECT_THAT(Load(), IsEmpty());
}

TEST_F(UpdateCheck, AReplyOfManyBlocksIsReadWhateverItsStatus)
{
    // Spaces after the opening brace leave the JSON valid. curl hands over at most
    // CURL_MAX_WRITE_SIZE bytes at a time, so this body takes at least five calls.
    service.Reply(Release(2).insert(1, 4 * CURL_MAX_WRITE_SIZE, ' '), 404);
    EXPECT_THAT(Load(), ElementsAre(kOffer, kOpened));
}

TEST_F(UpdateCheck, AReplyIsReadUpToOneMebibyteWhetherOrNotItsLengthIsAnnounced)
{
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced);
        const auto replyOfSize = [&](std::size_t size) {
            std::string body = Release(2);
            // The padding goes into the changelog text and makes the body exactly `size` bytes
            // long; `size` must not be less than the unpadded length.
            body.insert(body.find("Faster"), size - body.size(), 'x');
            if (announced)
                return service.Reply(body);
            // A chunked reply has no Content-Length, so its size shows only as the data arrives.
            service.Answer([body](const httplib::Request&, httplib::Response& response) {
                response.set_chunked_content_provider("application/json", [body](std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size());
                    sink.done();
                    return true;
                });
            });
        };
        // One byte over the limit must fail and exactly 1048576 bytes must pass, which also shows
        // that a failed check does not spoil the next.
        replyOfSize(1024 * 1024 + 1);
        ExpectFailedTransfer(CURLE_WRITE_ERROR);
        replyOfSize(1024 * 1024);
        EXPECT_THAT(Load(), ElementsAre(kOffer, kOpened));
    }
}

TEST_F(UpdateCheck, WithoutAWebAddressTheOfferOpensNothing)
{
    // The first reply gives a location that is not a web address, the second none at all. Load
    // answers "Update" in both cases, yet only the alert may appear.
    for (const std::string& reply : {Release(2, "calc.exe"), std::string(R"({"version":{"major":4}})")}) {
        service.Reply(reply);
        EXPECT_THAT(Load(), ElementsAre(kOffer)) << reply;
    }
}

TEST_F(UpdateCheck, ARedirectToHttpsIsFollowed)
{
    RedirectTo("https://" MOSARO_WEB_HOST);
    EXPECT_THAT(Load(), ElementsAre(kOffer, kOpened));
}

TEST_F(UpdateCheck, ARedirectToHttpIsNot)
{
    VersionService plain(VersionService::Scheme::Http);
    // The plain service has a newer release ready, so following the redirect would show an offer.
    // Its empty request list shows that the transfer ended before anything was asked of it.
    plain.Reply(Release(2));
    SetRoute({service.Port(), plain.Port()});
    RedirectTo("http://plain.localhost");
    ExpectFailedTransfer(CURLE_UNSUPPORTED_PROTOCOL);
    EXPECT_THAT(plain.Requests(), IsEmpty());
}

TEST_F(UpdateCheck, AnUntrustedCertificateEndsTheTransfer)
{
    // Only the trust differs from the default route, so nothing else can explain the failure.
    SetRoute({.port = service.Port(), .trusted = false});
    ExpectFailedTransfer(CURLE_PEER_FAILED_VERIFICATION);
}

TEST_F(UpdateCheck, ACertificateForAnotherNameEndsTheTransfer)
{
    RedirectTo("https://impostor.localhost");
    ExpectFailedTransfer(CURLE_PEER_FAILED_VERIFICATION);
}

TEST_F(UpdateCheck, ARefusedConnectionCostsOneLine)
{
    // A port that is bound but does not listen refuses, and no other test can take it meanwhile.
    const int reserved = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system choose a free one; getsockname then reads it back in
    // network byte order.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(reserved, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(reserved, reinterpret_cast<sockaddr*>(&address), &size), 0);

    SetRoute({ntohs(address.sin_port)});
    ExpectFailedTransfer(CURLE_COULDNT_CONNECT);
    close(reserved);
}

TEST_F(UpdateCheck, AStalledServiceIsGivenUp)
{
    std::promise<void> checked;
    // A shared future can be copied, and so can the lambda that holds it; a plain future would
    // make it move-only.
    service.Answer([over = checked.get_future().share()](const httplib::Request&, httplib::Response& response) {
        // A client that is still there by then gets a reply, and so fails the test instead of hanging it.
        over.wait_for(std::chrono::seconds(5));
        response.set_content(Release(2), "application/json");
    });
    ExpectFailedTransfer(CURLE_OPERATION_TIMEDOUT);
    // Frees the handler at once instead of leaving it to wait out its five seconds.
    checked.set_value();
}

TEST_F(UpdateCheck, ACheckerThatWasNeverSetAttemptsNoTransfer)
{
    // A failed transfer would write a line here, so the silence matters as much as the result.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(UpdateChecker().Fetch().available);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(UpdateCheck, OnlyWebAddressesReachTheShell)
{
    const auto open = [this](const char* address) {
        // A new step for each address keeps the earlier ones out of the report. Nothing is
        // filtered here, so a refused address must not even cause a report.
        host.BeginStep();
        OpenUrlInBrowser(address);
        return host.Report().shown;
    };
    // Accepted addresses must arrive unchanged, including an upper-case scheme, a port, an IPv6
    // host, a user name and characters beyond ASCII. A quote and a backslash pass when
    // percent-encoded, as %22 and %5C.
    for (const char* address :
         {"http://a", "HTTPS://a:8443/b%20c?d#e", "https://[::1]/", "https://me@a/Größe", "https://a/%22%5C"})
        EXPECT_THAT(open(address), ElementsAre(Shown{ShownKind::Opened, address}));
    // Refused are other schemes, addresses without a host, and raw spaces, control characters,
    // quotes and backslashes. The space U+3000 and the control character U+0085 show that this
    // goes beyond ASCII.
    for (const char* address : {"",
                                "file:///C:/a.exe",
                                "\\\\server\\a.exe",
                                "a.exe?https://a",
                                "httpsx://a",
                                "https:a",
                                "https://",
                                "https:///a",
                                "https://?a",
                                "https://:443/",
                                "https://me@/",
                                "https://\\a",
                                " https://a",
                                "https://a/b c",
                                "https://a/\n",
                                "https://a/\x7F",
                                "https://a/\u0085",
                                "https://a/\u3000",
                                R"(https://a.localhost/"--x="y)",
                                R"(http://..\..\x.exe)"})
        EXPECT_THAT(open(address), IsEmpty()) << address;
}

} // namespace
