#include "engine/net/curl_http_client.h"

#include <curl/curl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/error.h"

namespace babbelwin {
namespace {

using std::chrono::milliseconds;

constexpr const char* kProtocols = "http,https";
constexpr long kFirstSuccessStatus = 200;
constexpr long kLastSuccessStatus = 299;
// Of each transfer, in one poll. A fast server would otherwise pour a whole large body into one frame. Taking
// this much of each of four icons of store size keeps the frames in which they stream in well under two
// milliseconds of the game's own work, and still brings each of them nearly 4 MB a second at 60 frames.
constexpr std::size_t kBytesPerPoll = std::size_t{64} << 10U;
// A transfer's rate is its average over this many seconds, read from what it had brought at moments this far
// apart; and over one second at least, so that the bursts in which the first bytes come hide no trickle.
constexpr double kRateSpan = 5;
constexpr double kShortestRateSpan = 1;
constexpr double kRateSampleGap = 0.1;

// A proxy cannot reach this machine's own servers. Naming any host hides the user's list, so that is added.
std::string hostsWithoutProxy() {
    std::string hosts = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        const char* listed = std::getenv(variable);
        if (listed == nullptr) continue;
        if (std::string_view(listed) == "*") return listed;
        hosts.append(",").append(listed);
    }
    return hosts;
}

}  // namespace

// The library and its pool of connections, from the first request on: a game without one starts sooner.
class CurlHttpClient::Session {
public:
    Session() : multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {
        if (multi_ == nullptr) throw Error("the HTTP client cannot start");
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    CURLM* multi() const { return multi_; }
    void advanceTransfers() const;

private:
    CURLM* multi_;
};

class CurlHttpClient::Transfer {
public:
    enum class Stage { Waiting, Running, Finished };

    Transfer(HttpRequest request, Callback callback, double now)
        : response_{std::move(request)}, callback_(std::move(callback)), requestedAt_(now) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { release(); }

    Stage stage() const { return stage_; }

    void start(CURLM* multi, const HttpLimits& limits, double polled) {
        multi_ = multi;
        room_ = limits.bytes;
        stage_ = Stage::Running;
        tookAt_ = polled;
        brought_ = {{polled, 0}};
        judgedAfter_ = static_cast<double>((limits.slowFor + allowedSilence()).count());
        slowest_ = static_cast<double>(limits.slowest);
        easy_ = curl_easy_init();
        if (easy_ == nullptr || !configure(limits) || curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
            finish(CURLE_FAILED_INIT);
        }
    }

    void allowMoreBytes() {
        bytesThisPoll_ = 0;
        if (easy_ == nullptr || !std::exchange(paused_, false)) return;
        if (const CURLcode result = curl_easy_pause(easy_, CURLPAUSE_CONT); result != CURLE_OK)
            finish(result);
    }

    void finish(CURLcode result) { end(errorOf(result)); }

    // Ends a transfer whose server has kept silent for longer than its request allows, or which brings too
    // little, in the time in which the client was polled.
    void judge(double polled) {
        if (stage_ != Stage::Running) return;
        if (bytesThisPoll_ > 0) tookAt_ = polled;
        const std::chrono::seconds silence = response_.request.silence;
        if (silence > std::chrono::seconds::zero() && silentFor(polled) >= silence) {
            end("the server sent nothing for " + std::to_string(silence.count()) + " s");
        } else if (bringsTooLittle(polled)) {
            end("the server sent less than " + std::to_string(static_cast<long>(slowest_)) +
                " bytes a second for " + std::to_string(static_cast<long>(judgedAfter_)) + " s");
        }
    }

    void refuse() {
        response_.error = "too many requests are open";
        stage_ = Stage::Finished;
    }

    bool isDue(double now) const {
        return stage_ == Stage::Finished && (response_.succeeded || now >= requestedAt_ + kEarliestFailure);
    }

    void deliver() {
        if (callback_) callback_(std::move(response_));
    }

private:
    void end(std::string error) {
        response_.error = std::move(error);
        response_.succeeded = response_.error.empty();
        if (!response_.succeeded) response_.body = {};
        stage_ = Stage::Finished;
        release();
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* receiver) {
        Transfer& transfer = *static_cast<Transfer*>(receiver);
        if (count > transfer.room_) return 0;
        transfer.paused_ = !transfer.mayTakeThisPoll(count);
        if (transfer.paused_) return CURL_WRITEFUNC_PAUSE;
        if (transfer.response_.body.empty()) transfer.reserveBody();
        transfer.bytesThisPoll_ += count;
        transfer.room_ -= count;
        transfer.response_.body.append(bytes, count);
        return count;
    }

    // A piece that would go over this poll's share waits, whole, for the next poll. The first piece of a poll
    // is always taken, so that none can wait for ever.
    bool mayTakeThisPoll(std::size_t count) const {
        return bytesThisPoll_ == 0 || bytesThisPoll_ + count <= kBytesPerPoll;
    }

    // Growing by doubling would copy megabytes within one frame.
    void reserveBody() {
        curl_off_t announced = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (announced > 0) response_.body.reserve(std::min(static_cast<std::size_t>(announced), room_));
    }

    template <class T>
    bool set(CURLoption option, T value) {
        return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    }

    bool configure(const HttpLimits& limits) {
        return set(CURLOPT_URL, response_.request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, long{limits.redirects}) &&
               set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bytes)) &&
               set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str()) && set(CURLOPT_NOSIGNAL, 1L) &&
               // Giving up must not wait for a name lookup that hangs.
               set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &receive) &&
               set(CURLOPT_WRITEDATA, this) && set(CURLOPT_PRIVATE, this) && limitSilence();
    }

    std::chrono::seconds allowedSilence() const {
        return std::max(response_.request.silence, std::chrono::seconds::zero());
    }

    // curl tells of the header a whole line at a time, and of the body only, so the silence is read off the
    // connection's socket. The connection is therefore this transfer's own, from its opening to its close.
    bool limitSilence() {
        if (allowedSilence() == std::chrono::seconds::zero()) return true;
        return set(CURLOPT_FRESH_CONNECT, 1L) && set(CURLOPT_FORBID_REUSE, 1L) &&
               set(CURLOPT_SOCKOPTFUNCTION, &onSocketOpened) && set(CURLOPT_SOCKOPTDATA, this) &&
               set(CURLOPT_CLOSESOCKETFUNCTION, &closeSocket) && set(CURLOPT_CLOSESOCKETDATA, this);
    }

    static int onSocketOpened(void* transfer, curl_socket_t socket, curlsocktype /*purpose*/) {
        static_cast<Transfer*>(transfer)->sockets_.push_back(socket);
        return CURL_SOCKOPT_OK;
    }

    static int closeSocket(void* transfer, curl_socket_t socket) {
        std::erase(static_cast<Transfer*>(transfer)->sockets_, socket);
        return close(socket);
    }

    // Since the transfer last took a byte of the body, or since it started, in polled seconds; or since the
    // last byte came on any of its sockets, if that is less. What came while the game was not polling is
    // taken when it polls again, so a pause of the game is not the server's silence. Connecting is silent.
    std::chrono::duration<double> silentFor(double polled) const {
        std::chrono::duration<double> silent(polled - tookAt_);
        for (const curl_socket_t socket : sockets_) {
            tcp_info info{};
            socklen_t size = sizeof info;
            if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) continue;
            silent = std::min<std::chrono::duration<double>>(silent, milliseconds(info.tcpi_last_data_recv));
        }
        return silent;
    }

    // Whether the body has come at less than the slowest rate allowed, on average over the last few polled
    // seconds, for as long as the limits and the request's silence allow. A server that may keep silent
    // before it answers is judged that much later, as its silence brings nothing.
    bool bringsTooLittle(double polled) {
        const std::size_t bytes = response_.body.size();
        if (polled - brought_.back().at >= kRateSampleGap) brought_.push_back({polled, bytes});
        while (brought_.size() > 1 && brought_[1].at <= polled - kRateSpan) brought_.pop_front();
        const Brought& since = brought_.front();
        if (static_cast<double>(bytes - since.bytes) >=
            slowest_ * std::max(polled - since.at, kShortestRateSpan)) {
            slowSince_.reset();
            return false;
        }
        if (!slowSince_) slowSince_ = polled;
        return polled - *slowSince_ >= judgedAfter_;
    }

    std::string errorOf(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) return "the reply is too large";
        if (result != CURLE_OK) return curl_easy_strerror(result);
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        if (status >= kFirstSuccessStatus && status <= kLastSuccessStatus) return {};
        return "HTTP status " + std::to_string(status);
    }

    void release() {
        if (easy_ == nullptr) return;
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(std::exchange(easy_, nullptr));
    }

    // What the body had brought at a moment, in polled seconds.
    struct Brought {
        double at;
        std::size_t bytes;
    };

    HttpResponse response_;
    Callback callback_;
    double requestedAt_;
    double tookAt_ = 0;  // polled seconds
    std::deque<Brought> brought_;
    std::optional<double> slowSince_;
    double judgedAfter_ = 0;
    double slowest_ = 0;
    std::vector<curl_socket_t> sockets_;  // open, of a request that limits the server's silence
    Stage stage_ = Stage::Waiting;
    std::size_t room_ = 0;
    std::size_t bytesThisPoll_ = 0;
    bool paused_ = false;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
};

void CurlHttpClient::Session::advanceTransfers() const {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->finish(message->data.result);
    }
}

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) {}

CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::get(HttpRequest request, Callback callback) {
    const bool isFull = !hasRoom();
    Transfer& transfer = transfers_.emplace_back(std::move(request), std::move(callback), now_);
    if (isFull) transfer.refuse();
}

bool CurlHttpClient::hasRoom() const {
    const auto open = std::count_if(transfers_.begin(), transfers_.end(), [](const Transfer& transfer) {
        return transfer.stage() != Transfer::Stage::Finished;
    });
    return open < limits_.openTransfers;
}

void CurlHttpClient::poll(double seconds) {
    countPolledTime(seconds);
    if (transfers_.empty()) return;
    if (!session_) session_ = std::make_unique<Session>();
    startWaitingTransfers();
    for (Transfer& transfer : transfers_) transfer.allowMoreBytes();
    session_->advanceTransfers();
    for (Transfer& transfer : transfers_) transfer.judge(polled_);
    deliverReplies();
}

// Only as far as both the game's clock and the wall clock have moved since the last poll: a game that does
// not step, as in the background, reads nothing meanwhile, and a clock that runs ahead of the world does not
// hurry the server.
void CurlHttpClient::countPolledTime(double seconds) {
    const Clock::time_point now = Clock::now();
    if (polledAt_) {
        const std::chrono::duration<double> wall = now - *polledAt_;
        polled_ += std::max(0.0, std::min(seconds - now_, wall.count()));
    }
    polledAt_ = now;
    now_ = seconds;
}

void CurlHttpClient::startWaitingTransfers() {
    auto running = std::count_if(transfers_.begin(), transfers_.end(), [](const Transfer& transfer) {
        return transfer.stage() == Transfer::Stage::Running;
    });
    for (Transfer& transfer : transfers_) {
        if (running >= limits_.parallelTransfers) return;
        if (transfer.stage() != Transfer::Stage::Waiting) continue;
        transfer.start(session_->multi(), limits_, polled_);
        ++running;
    }
}

void CurlHttpClient::deliverReplies() {
    // Taken out first, because a callback may ask again.
    std::list<Transfer> due;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
        const auto transfer = next++;
        if (transfer->isDue(now_)) due.splice(due.end(), transfers_, transfer);
    }
    for (Transfer& transfer : due) transfer.deliver();
}

}  // namespace babbelwin
