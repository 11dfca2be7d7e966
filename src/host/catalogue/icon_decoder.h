#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/image.h"

namespace babbelwin {

// Decodes and shrinks the icons that arrive, on a thread of its own, so that no frame waits for one: a large
// icon takes longer than a frame. Each result reaches the engine's thread through its mailbox, in a later
// step, and only while its decoder lives, so that a later run never receives an earlier one's picture.
class IconDecoder {
public:
    // On the engine's thread. No icon if the bytes are no picture of a sensible size.
    using Decoded = std::function<void(const std::string& tag, std::optional<Image> icon)>;

    explicit IconDecoder(Decoded decoded);
    IconDecoder(const IconDecoder&) = delete;
    IconDecoder& operator=(const IconDecoder&) = delete;
    // Drops what waits, and waits for no more than the icon at hand.
    ~IconDecoder();

    // At most `longestSide` pixels wide and high.
    void decode(std::string tag, std::string bytes, int longestSide);
    // Until everything asked for so far is decoded and posted, for a test that counts steps.
    void awaitAll();

private:
    struct Job {
        std::string tag;
        std::string bytes;
        int longestSide = 0;
    };

    void work(const std::weak_ptr<const Decoded>& decoded);
    std::optional<Job> awaitJob();

    std::shared_ptr<const Decoded> decoded_;  // the posted results hold it weakly
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;  // with a job that is no longer in `jobs_`
    bool ending_ = false;
    std::thread thread_;  // from the first icon on; last, because it uses the others
};

}  // namespace babbelwin
