/*
 * Decodes icon bytes on one worker thread, which takes jobs from a queue in order of arrival. The
 * mutex guards the queue and two flags. Each result, empty on failure, is posted to the engine's
 * thread. One condition variable wakes both the worker and awaitAll.
 */
#include "host/catalogue/icon_decoder.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/actions/scheduler.h"
#include "engine/render/pixels.h"

namespace babbelwin {
namespace {

// In pixels. A larger picture is no icon.
constexpr int kLongestIconSide = 2048;

std::optional<Image> decodeAndShrink(std::string_view bytes, int longestSide) {
    // The claimed size is checked before the decoding: 2049 by 10 pixels is refused, 2048 by 2048
    // goes on.
    const auto claimed = Image::measure(bytes);
    if (!claimed || std::max(claimed->width, claimed->height) > kLongestIconSide) return std::nullopt;
    std::optional<Image> icon = Image::decode(bytes);
    if (!icon) return std::nullopt;
    return shrunk(std::move(*icon), longestSide);
}

}  // namespace

IconDecoder::IconDecoder(Decoded decoded) : decoded_(std::make_shared<const Decoded>(std::move(decoded))) {}

IconDecoder::~IconDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        ending_ = true;
        jobs_.clear();
    }
    changed_.notify_all();
    // Destroying a thread that is still joinable would end the program.
    if (thread_.joinable()) thread_.join();
}

void IconDecoder::decode(std::string tag, std::string bytes, int longestSide) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({std::move(tag), std::move(bytes), longestSide});
    }
    // The worker and awaitAll wait on the same variable, so waking just one could wake the wrong
    // one.
    changed_.notify_all();
    // Read outside the lock, so two threads must not call this at once.
    if (!thread_.joinable())
        thread_ = std::thread([this, decoded = std::weak_ptr(decoded_)] { work(decoded); });
}

void IconDecoder::awaitAll() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

// The thread reads nothing of the decoder but its queue, and reaches the engine through the mailbox alone.
void IconDecoder::work(const std::weak_ptr<const Decoded>& decoded) {
    while (std::optional<Job> job = awaitJob()) {
        std::optional<Image> icon;
        try {
            icon = decodeAndShrink(job->bytes, job->longestSide);
        } catch (const std::exception&) {
            icon = std::nullopt;  // such as memory running out: the icon is then no usable picture
        }
        postToEngineThread([decoded, tag = std::move(job->tag), icon = std::move(icon)]() mutable {
            if (const auto whom = decoded.lock()) (*whom)(tag, std::move(icon));
        });
        {
            const std::scoped_lock lock(mutex_);
            // Cleared after the posting, so that awaitAll cannot return before the last result is
            // posted.
            busy_ = false;
        }
        changed_.notify_all();
    }
}

std::optional<IconDecoder::Job> IconDecoder::awaitJob() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
    if (ending_) return std::nullopt;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set under the lock that covers the pop, or awaitAll could find an empty queue and no work
    // between the two.
    busy_ = true;
    return job;
}

}  // namespace babbelwin
