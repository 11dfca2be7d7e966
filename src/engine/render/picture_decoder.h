#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/image.h"

namespace babbelwin {

// A picture to decode: the bytes of a PNG or JPEG file, such as an HTTP reply's body.
struct PictureRequest {
    std::string bytes;
    int longestClaim = 0;  // in pixels: a file whose header claims a longer side is refused undecoded
    int longestKept = 0;   // in pixels: the picture is shrunk to this
};

// Decodes pictures beside the game, so that no frame waits for one: a large one takes longer than a frame.
// Each result comes to its callback on the engine's thread, in a later step, as HTTP replies do, and only
// while the engine that asked for it runs. Nothing if the bytes are no picture within the request's limits.
//
// One thread decodes for every engine of the process, and nothing ever waits for it: so the end of a run, a
// quit or a new run never waits for a decode. What a run leaves undecoded is dropped, and the picture at hand
// when it ends is decoded for no one.
class PictureDecoder {
public:
    using Decoded = std::function<void(std::optional<Image>)>;

    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    void decode(PictureRequest request, Decoded decoded);
    // Until everything asked for so far is decoded and posted, for a test that counts steps.
    void awaitAll() const;

private:
    std::uint64_t asker_;                // its number among all the decoders of the process
    std::shared_ptr<const bool> alive_;  // the results that it waits for hold it weakly
};

}  // namespace babbelwin
