/*
 * Runs the HTTP client against real servers on the loopback interface, which answer, stall,
 * trickle or redirect as each test needs. The fixture's server works on threads of its own, while
 * the client moves only when the test thread calls `poll`, and its replies gather in `replies`.
 * Two times are in play: the game's clock, which is just a number handed to `poll`, and real time,
 * in which the servers pause and the tests measure. Requests to /held stay open until `release` is
 * called, and that must happen before the server can stop.
 */
#include "engine/net/curl_http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <thread>

#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// A body of exactly this size is still delivered, and one byte more is refused.
constexpr std::size_t kSizeLimit = 100000;
constexpr int kTrickledBytes = 5;
constexpr auto kPace = 100ms;

class Http : public testing::Test {
protected:
    Http() {
        server.Get(R"(/bytes/(\d+))", [](const Request& request, Response& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), '\0'), "image/png");
        });
        // Without a target it redirects to itself, so following it never arrives anywhere.
        server.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/redirect");
        });
        // The provider never calls `done`, so the body has no end and no stated length. It stops
        // only when the client hangs up or the server stops.
        server.Get("/endless", [](const Request&, Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                return sink.write(std::string(1000, 'x').data(), 1000);
            });
        });
        // Sends its bytes in pieces of the size given, so that curl hands them over in pieces of odd sizes.
        server.Get(R"(/pieces/(\d+)/(\d+))", [](const Request& request, Response& response) {
            // `left` lives on in the lambda between calls. For pieces of 9000 and a total of
            // 4,000,000 it sends 444 whole pieces, then one of 4000, and the next call finds
            // nothing left and ends the body.
            response.set_chunked_content_provider(
                "image/png", [piece = std::stoul(request.matches[1]), left = std::stoul(request.matches[2])](
                                 std::size_t, httplib::DataSink& sink) mutable {
                    const std::string bytes(std::min(piece, left), 'x');
                    left -= bytes.size();
                    if (bytes.empty()) sink.done();
                    return bytes.empty() || sink.write(bytes.data(), bytes.size());
                });
        });
        // Five bytes with 0.4 s before each, and 0.4 s more before the end, make about 2.4 s in
        // all, while no single silence comes near 2 s.
        server.Get("/trickle", [](const Request&, Response& response) {
            response.set_chunked_content_provider("text/plain",
                                                  [sent = 0](std::size_t, httplib::DataSink& sink) mutable {
                                                      std::this_thread::sleep_for(400ms);
                                                      if (++sent > kTrickledBytes) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      return sink.write("x", 1);
                                                  });
        });
        // Sends its bytes at the rate given, in bytes a second, a tenth of a second's worth at a time.
        server.Get(R"(/paced/(\d+)/(\d+))", [](const Request& request, Response& response) {
            const std::size_t rate = std::stoul(request.matches[1]);
            response.set_content_provider(
                std::stoul(request.matches[2]), "image/png",
                [rate](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(kPace);
                    const std::string bytes(std::min(length - offset, rate / 10), 'x');
                    return sink.write(bytes.data(), bytes.size());
                });
        });
        // Counts the request first, so that a test can tell it has arrived, then blocks this
        // server thread. Once `released` is true it stays so, and later requests are answered at
        // once.
        server.Get("/held", [this](const Request&, Response&) {
            ++held;
            released.wait(false);
        });
        // Binding comes apart from listening because the port the system picks must be known here,
        // before the server thread starts. The constructor then waits until the server runs, so
        // that no test connects too early.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        // Handlers blocked in /held must be let go first, or the server's threads would never
        // finish. Stopping the server makes `listen_after_bind` return, which lets `serving` be
        // joined when it is destroyed.
        release();
        client.reset();
        server.stop();
    }

    void release() {
        released = true;
        released.notify_all();
    }

    // A silence of zero sets none for this request, and the client's own speed limit applies.
    void request(const std::string& url, std::chrono::seconds silence = {}) {
        client->get({url, "tag", silence}, [this](const HttpResponse& reply) { replies.push_back(reply); });
    }

    // The game's clock moves by `tick` a poll.
    bool pollUntil(const std::function<bool()>& done, double tick, std::chrono::milliseconds patience = 20s) {
        // Patience is real time, whatever the tick. With a tick of 0 the game's clock stands still
        // while the network carries on, which shows that a result needs no game time.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            client->poll(clock += tick);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    HttpResponse fetch(const std::string& url, double tick = 1, std::chrono::seconds silence = {}) {
        // Emptied first, so that `replies[0]` can only belong to this request. If patience runs
        // out, a default response is returned, and its error text matches none of the reasons the
        // tests look for.
        replies.clear();
        request(url, silence);
        return pollUntil([this] { return !replies.empty(); }, tick) ? replies[0] : HttpResponse{};
    }

    // The server's threads write or wait on these two while the test thread uses them too, so they
    // are atomic.
    std::atomic<int> held = 0;
    std::atomic<bool> released = false;
    httplib::Server server;
    // Declared after `server`, so it is joined before the server that its thread runs on is
    // destroyed.
    std::jthread serving;
    std::string base;
    // Optional, so that a test can replace the client with one of other limits or end it in the
    // middle of a transfer.
    std::optional<CurlHttpClient> client{HttpLimits{.bytes = kSizeLimit, .parallelTransfers = 2}};
    std::vector<HttpResponse> replies;
    double clock = 0;
};

TEST_F(Http, DeliversABodyAtOnceThroughARedirectAndPastAnyProxy) {
    // Nothing is expected to listen on port 1, so a client that heeded this variable would fail to
    // connect.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const HttpResponse reply = fetch(base + "/redirect?to=/bytes/" + std::to_string(kSizeLimit), 0);
    unsetenv("http_proxy");
    EXPECT_TRUE(reply.succeeded) << reply.error;
    EXPECT_EQ(reply.body, std::string(kSizeLimit, '\0'));
    EXPECT_EQ(reply.request.tag, "tag");
}

TEST_F(Http, FailsWithAReasonAndWithoutABody) {
    const TemporaryFolder folder;
    // The file really exists, so a client that followed file URLs, directly or through a redirect,
    // would deliver its text instead of failing.
    const std::string secret = "file://" + folder.write("secret", "secret").string();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://127.0.0.1:1/", "connect"},
        {base + "/missing", "404"},
        {base + "/bytes/" + std::to_string(kSizeLimit + 1), "too large"},
        {base + "/endless", "too large"},
        {base + "/redirect", "redirects"},
        {base + "/redirect?to=" + secret, "Unsupported protocol"},
        {base + "/redirect?to=ftp://127.0.0.1:1/", "Unsupported protocol"},
        {secret, "Unsupported protocol"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResponse reply = fetch(url);
        EXPECT_FALSE(reply.succeeded) << url;
        EXPECT_THAT(reply.error, HasSubstr(reason)) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST_F(Http, ALargeBodyArrivesWholeOverManyPolls) {
    constexpr std::size_t kBytes = 4'000'000;
    constexpr std::size_t kMostBytesAPoll = 64 << 10;
    constexpr std::size_t kOddPiece = 9000;
    for (const std::string& path : {"/bytes/" + std::to_string(kBytes),
                                    "/pieces/" + std::to_string(kOddPiece) + "/" + std::to_string(kBytes)}) {
        // Default limits, as the fixture's 100,000 bytes would refuse this body. The clock starts
        // over with the new client.
        client.emplace();
        clock = 0;
        EXPECT_EQ(fetch(base + path).body.size(), kBytes) << path;
        // With a tick of 1 the clock counts polls. At 65,536 bytes a poll at most, 61 polls bring
        // 3,997,696 bytes, so it takes at least 62. Pieces of 9000 do not divide that allowance
        // evenly, so one of them straddles its edge.
        EXPECT_GT(clock * kMostBytesAPoll, kBytes) << path;
    }
}

TEST_F(Http, GivesUpOnASilentServer) {
    // Only the time is set here, so the 512 bytes a second in the message is the client's default
    // speed.
    client.emplace(HttpLimits{.slowFor = 1s});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THAT(fetch(base + "/held").error, HasSubstr("less than 512 bytes a second for 1 s"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
}

// A transfer is judged by what it brings, and not by how long it takes in all. curl reads a transfer's rate
// once a second, so a rate judged over one second alone could be read before the first bytes came.
TEST_F(Http, CutsWhatTricklesAndNotWhatIsSlowButMoving) {
    constexpr std::size_t kSlowest = 1024;
    constexpr std::size_t kBytes = 20'000;
    constexpr auto kJudgedOver = 2s;
    struct Case {
        std::size_t rate;  // bytes a second
        bool succeeds;
    };
    // At 4096 bytes a second the body takes about 4.9 s, well over the 2 s it is judged by, and
    // must still succeed. At 102 bytes a second it would take over three minutes, and must be cut
    // within 5 s.
    for (const Case slow : {Case{4 * kSlowest, true}, Case{kSlowest / 10, false}}) {
        client.emplace(HttpLimits{.slowest = kSlowest, .slowFor = kJudgedOver});
        const auto started = std::chrono::steady_clock::now();
        const HttpResponse reply =
            fetch(base + "/paced/" + std::to_string(slow.rate) + "/" + std::to_string(kBytes));
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(reply.succeeded, slow.succeeds) << slow.rate << " bytes a second: " << reply.error;
        if (slow.succeeds) {
            EXPECT_EQ(reply.body.size(), kBytes);
            EXPECT_GT(took, 4s);
        } else {
            EXPECT_LT(took, 5s);
        }
    }
}

// A socket listening on a free port of this machine's loopback, with `backlog` connections queued at most.
struct Listener {
    int socket;
    sockaddr_in address;
    std::string url;
};

Listener listenOnLoopback(int backlog) {
    Listener listener{.socket = socket(AF_INET, SOCK_STREAM, 0), .address = {}, .url = {}};
    // The port is left at zero, so `bind` takes a free one, and `getsockname` reads it back into
    // the same address for the URL.
    listener.address.sin_family = AF_INET;
    listener.address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof listener.address;
    auto* address = reinterpret_cast<sockaddr*>(&listener.address);
    EXPECT_EQ(bind(listener.socket, address, size), 0);
    EXPECT_EQ(listen(listener.socket, backlog), 0);
    getsockname(listener.socket, address, &size);
    listener.url = "http://127.0.0.1:" + std::to_string(ntohs(listener.address.sin_port)) + "/";
    return listener;
}

// Its queue of connections is full, so the system answers no further knock, and connecting hangs.
TEST_F(Http, GivesUpOnAServerThatNeverTakesTheConnection) {
    const Listener listener = listenOnLoopback(0);
    // Linux lets one connection wait even with a backlog of 0, so one knock is not enough to fill
    // the queue. The sockets do not block, because the second `connect` may itself hang;
    // EINPROGRESS is then the expected answer.
    std::array<int, 2> queued{};
    for (int& knock : queued) {
        knock = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address = listener.address;
        EXPECT_TRUE(connect(knock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ||
                    errno == EINPROGRESS);
    }
    const std::string& url = listener.url;
    struct Case {
        std::chrono::seconds silence;
        std::string error;
    };
    // With a silence of its own, the request waits those 2 s although the client's limit is 1 s.
    // With none, the client's limit decides, and the message changes with it.
    for (const Case& hanging :
         {Case{2s, "sent nothing for 2 s"}, Case{0s, "less than 512 bytes a second for 1 s"}}) {
        client.emplace(HttpLimits{.slowFor = 1s});
        const auto started = std::chrono::steady_clock::now();
        EXPECT_THAT(fetch(url, 1, hanging.silence).error, HasSubstr(hanging.error));
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << hanging.error;
    }
    for (const int knock : queued) close(knock);
    close(listener.socket);
}

// A server that takes the request and never answers, beside one that is slow but keeps sending.
TEST_F(Http, ARequestMayAllowTheServerLessSilenceThanTheClientsLimit) {
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse held = fetch(base + "/held", 1, 2s);
    EXPECT_FALSE(held.succeeded);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 6s);
    // The whole reply takes longer than the 2 s allowed, so it only arrives if the count starts
    // again with each byte.
    const HttpResponse trickled = fetch(base + "/trickle", 1, 2s);
    EXPECT_TRUE(trickled.succeeded) << trickled.error;
    EXPECT_EQ(trickled.body, std::string(kTrickledBytes, 'x'));
}

// Answers one request: after `pause` it sends the reply, a byte every `gap` from the byte at `slowFrom` on.
class SlowServer {
    // How long the thread waits for a connection before it looks at the stop token again, so a
    // server nobody calls ends within about this time.
    static constexpr auto kPatience = 100ms;

public:
    SlowServer(std::chrono::milliseconds pause, std::chrono::milliseconds gap, std::size_t slowFrom = 0) {
        const Listener listening = listenOnLoopback(1);
        // Set before the thread starts, as the thread reads it.
        listener_ = listening.socket;
        url = listening.url;
        serving_ = std::jthread([this, pause, gap, slowFrom](const std::stop_token& stop) {
            pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
            // `poll` returns 0 when its time runs out, so the loop goes on until a connection
            // waits or a stop is asked for.
            while (!stop.stop_requested() && poll(&waiting, 1, kPatience.count()) == 0) {
            }
            if (stop.stop_requested()) return;
            const int connection = accept(listener_, nullptr, nullptr);
            std::array<char, 1024> request{};
            recv(connection, request.data(), request.size(), 0);
            std::this_thread::sleep_for(pause);
            // The bytes before `slowFrom` go out in one piece, and none do when it is 0.
            // MSG_NOSIGNAL makes writing to a client that has hung up return an error, where
            // SIGPIPE would end the whole test program.
            send(connection, kReply.data(), slowFrom, MSG_NOSIGNAL);
            for (std::size_t at = slowFrom; at < kReply.size() && !stop.stop_requested(); ++at) {
                if (send(connection, &kReply[at], 1, MSG_NOSIGNAL) != 1) break;
                std::this_thread::sleep_for(gap);
            }
            close(connection);
        });
    }
    // The thread holds `this`, so the object must stay where it was built.
    SlowServer(const SlowServer&) = delete;
    SlowServer& operator=(const SlowServer&) = delete;
    ~SlowServer() {
        // The thread has to be done with the socket before it is closed. A pause or gap under way
        // is slept through first, so this can take as long as that pause.
        serving_.request_stop();
        serving_.join();
        close(listener_);
    }

    static constexpr std::string_view kReply =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello";
    std::string url;

private:
    int listener_ = -1;
    std::jthread serving_;
};

// The silence counts between any two bytes, the header's included, and is not an average speed.
TEST_F(Http, TheSilenceAllowedIsThatBetweenAnyTwoBytes) {
    struct Case {
        std::string what;
        std::chrono::milliseconds pause;
        std::chrono::milliseconds gap;
        std::size_t slowFrom;
        std::chrono::seconds silence;
        bool succeeds;
    };
    // The reply ends in the five letters of the body, so six from the end is the last byte of the
    // header. That byte goes out at once, and the first gap falls between header and body.
    const std::size_t lastBytes = SlowServer::kReply.size() - 6;
    const std::vector<Case> cases{
        {"the header at 10 bytes a second", 0ms, 100ms, 0, 2s, true},
        {"a byte every 0.7 s", 0ms, 700ms, lastBytes, 2s, true},
        {"3 s before the first byte", 3000ms, 0ms, 0, 2s, false},
        {"3 s before the first byte, with 5 s allowed", 3000ms, 0ms, 0, 5s, true},
        {"3 s before the last bytes", 0ms, 3000ms, lastBytes, 2s, false},
    };
    for (const Case& slow : cases) {
        client.emplace(HttpLimits{.slowest = 1});  // what a trickle brings does not count here
        const SlowServer server(slow.pause, slow.gap, slow.slowFrom);
        const HttpResponse reply = fetch(server.url, 1, slow.silence);
        EXPECT_EQ(reply.succeeded, slow.succeeds) << slow.what << ": " << reply.error;
        if (slow.succeeds) EXPECT_EQ(reply.body, "hello") << slow.what;
    }
}

// A game that does not step for a while, as in the background, reads nothing meanwhile: what its server sent
// then, or could not send because nothing was read, is not the server's silence, and the silence of one that
// sends nothing counts only while the game polls.
TEST_F(Http, APauseOfTheGameIsNotTheServersSilence) {
    constexpr std::size_t kBytes = 8'000'000;  // more than a connection holds unread
    constexpr auto kPause = 3s;
    constexpr auto kBeforePause = 500ms;
    // Sixty polls a second, as a host steps the game.
    const auto play = [this](const std::function<bool()>& done, std::chrono::milliseconds patience) {
        const auto start = std::chrono::steady_clock::now();
        for (int step = 0; !done() && step < patience.count() * 60 / 1000; ++step) {
            std::this_thread::sleep_until(start + step * std::chrono::microseconds(1'000'000 / 60));
            client->poll(clock += 1.0 / 60);
        }
        return std::chrono::steady_clock::now() - start;
    };
    struct Case {
        std::string path;
        bool succeeds;
    };
    for (const Case& paused : {Case{"/bytes/" + std::to_string(kBytes), true}, Case{"/held", false}}) {
        // The pause of 3 s is longer than both this limit and the 2 s of silence requested below,
        // so either would end the transfer if the pause counted.
        client.emplace(HttpLimits{.slowFor = 1s, .bytes = kBytes});
        replies.clear();
        request(base + paused.path, 2s);
        play([] { return false; }, kBeforePause);
        // Thirty polls of at most 64 KiB bring under 2 MB of the 8 MB, so the large body cannot be
        // complete yet, and the held request has been silent for only half a second.
        ASSERT_TRUE(replies.empty()) << paused.path;
        std::this_thread::sleep_for(kPause);
        const auto afterPause = play([this] { return !replies.empty(); }, 10s);
        ASSERT_FALSE(replies.empty()) << paused.path;
        EXPECT_EQ(replies[0].succeeded, paused.succeeds) << paused.path << ": " << replies[0].error;
        if (paused.succeeds) {
            EXPECT_EQ(replies[0].body.size(), kBytes);
        } else {
            // About 1.5 s of the 2 s are left after the pause. Had the pause counted, the failure
            // would come almost at once.
            EXPECT_GT(afterPause, 1200ms) << "the silence before the pause was half a second";
            EXPECT_THAT(replies[0].error, HasSubstr("sent nothing for 2 s"));
        }
    }
}

TEST_F(Http, ACallerThatRetriesAtOnceFailsOnceASecond) {
    std::vector<double> failedAt;
    const HttpClient::Callback retry = [&](const HttpResponse& reply) {
        failedAt.push_back(clock);
        // Asks again from within the callback, so the client must accept a new request while it is
        // delivering a reply.
        client->get(reply.request, retry);
    };
    client->get({"nothing://", ""}, retry);
    // Steps of 0.125 add up exactly in binary, so the clock hits 1, 2 and 3 and can be compared
    // without a tolerance. Each failure is delivered one game second after its request, which
    // keeps such a caller from spinning.
    pollUntil([this] { return clock >= 3; }, 0.125);
    EXPECT_THAT(failedAt, testing::ElementsAre(1, 2, 3));
}

TEST_F(Http, FurtherRequestsWaitTheirTurn) {
    for (int i = 0; i < 5; ++i) request(base + "/held");
    // Two is the fixture's `parallelTransfers`. The next line gives a third request 100 ms to
    // reach the server, and none may.
    EXPECT_TRUE(pollUntil([this] { return held == 2; }, 0));
    EXPECT_FALSE(pollUntil([this] { return held > 2; }, 0, 100ms));
    release();
    EXPECT_TRUE(pollUntil([this] { return replies.size() == 5; }, 0));
}

TEST_F(Http, RefusesRequestsBeyondTheOpenOnes) {
    client.emplace(HttpLimits{.parallelTransfers = 2, .openTransfers = 3});
    // Two requests run and one waits, which fills the three open places, so the fourth is refused.
    // Its reply too comes only after a full second of the game's clock, four polls of 0.25.
    for (int i = 0; i < 4; ++i) request(base + "/held");
    ASSERT_TRUE(pollUntil([this] { return replies.size() == 1; }, 0.25));
    EXPECT_THAT(replies[0].error, HasSubstr("too many"));
    EXPECT_EQ(clock, 1);
    release();
    EXPECT_TRUE(pollUntil([this] { return replies.size() == 4; }, 0));
    // The finished transfers have given their places back, so this one is accepted. With it four
    // of the five replies are successes.
    request(base + "/held");
    EXPECT_TRUE(pollUntil([this] { return replies.size() == 5; }, 0));
    EXPECT_EQ(std::ranges::count_if(replies, &HttpResponse::succeeded), 4);
}

TEST_F(Http, MayEndInTheMiddleOfATransfer) {
    request(base + "/held");
    EXPECT_TRUE(pollUntil([this] { return held == 1; }, 0));
    // Destroying the client drops the open transfer without calling its callback.
    client.reset();
    EXPECT_TRUE(replies.empty());
}

}  // namespace
}  // namespace babbelwin
