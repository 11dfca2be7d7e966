#include "engine/render/picture_decoder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/actions/scheduler.h"
#include "engine/render/pixels.h"

namespace babbelwin {
namespace {

std::atomic<std::uint64_t> decodersMade{0};
constexpr std::uint64_t kNoOne = 0;

std::optional<Image> decodeAndShrink(const PictureRequest& request) {
    const auto claimed = Image::measure(request.bytes);
    if (!claimed || std::max(claimed->width, claimed->height) > request.longestClaim) return std::nullopt;
    std::optional<Image> picture = Image::decode(request.bytes);
    if (!picture) return std::nullopt;
    return shrunk(std::move(*picture), request.longestKept);
}

struct Job {
    std::uint64_t asker = kNoOne;
    std::weak_ptr<const bool> alive;
    PictureRequest request;
    PictureDecoder::Decoded decoded;
};

// Decodes for every engine of the process, a picture at a time. It starts with the first picture and lasts as
// long as the process: nothing waits for it nor destroys it, so that a decode that is still running as the
// process ends finds all that it uses in place. It reaches the engines through their mailbox alone.
class DecodingThread {
public:
    static DecodingThread& instance() {
        static DecodingThread& thread = *new DecodingThread;  // never destroyed, as above
        return thread;
    }

    void add(Job job) {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
            if (!started_) {
                std::thread([this] { work(); }).detach();
                started_ = true;
            }
        }
        changed_.notify_all();
    }

    void dropJobsOf(std::uint64_t asker) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(jobs_, [asker](const Job& job) { return job.asker == asker; });
    }

    void awaitJobsOf(std::uint64_t asker) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this, asker] {
            return busyWith_ != asker &&
                   std::ranges::none_of(jobs_, [asker](const Job& job) { return job.asker == asker; });
        });
    }

private:
    DecodingThread() = default;

    void work() {
        while (true) {
            Job job = awaitJob();
            std::optional<Image> picture = job.alive.expired() ? std::nullopt : decoded(job.request);
            if (!job.alive.expired()) post(std::move(job.alive), std::move(job.decoded), std::move(picture));
            {
                const std::scoped_lock lock(mutex_);
                busyWith_ = kNoOne;
            }
            changed_.notify_all();
        }
    }

    static std::optional<Image> decoded(PictureRequest& request) {
        std::optional<Image> picture;
        try {
            picture = decodeAndShrink(request);
        } catch (const std::exception&) {
            picture = std::nullopt;  // such as memory running out: the file is then no usable picture
        }
        request.bytes = {};
        return picture;
    }

    static void post(std::weak_ptr<const bool> alive, PictureDecoder::Decoded decoded,
                     std::optional<Image> picture) {
        postToEngineThread(
            [alive = std::move(alive), decoded = std::move(decoded), picture = std::move(picture)]() mutable {
                if (alive.lock()) decoded(std::move(picture));
            });
    }

    Job awaitJob() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !jobs_.empty(); });
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busyWith_ = job.asker;
        return job;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::uint64_t busyWith_ = kNoOne;  // the asker of the job at hand, which is no longer in `jobs_`
    bool started_ = false;
};

}  // namespace

PictureDecoder::PictureDecoder() : asker_(++decodersMade), alive_(std::make_shared<const bool>(true)) {}

PictureDecoder::~PictureDecoder() {
    DecodingThread::instance().dropJobsOf(asker_);
}

void PictureDecoder::decode(PictureRequest request, Decoded decoded) {
    DecodingThread::instance().add({asker_, alive_, std::move(request), std::move(decoded)});
}

void PictureDecoder::awaitAll() const {
    DecodingThread::instance().awaitJobsOf(asker_);
}

}  // namespace babbelwin
