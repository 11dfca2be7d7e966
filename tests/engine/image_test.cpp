#include "engine/render/image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <span>
#include <string>

#include "engine/render/pixels.h"
#include "support/many_scans.h"
#include "support/temporary_folder.h"

namespace babbelwin {
namespace {

const Image kSample{2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 9, 9, 9, 0}};

std::string encoded(const Image& image, const std::string& name) {
    const TemporaryFolder folder;
    EXPECT_TRUE(image.save(folder.path() / name));
    return folder.read(name);
}

TEST(Image, PngKeepsEveryByteAndJpegTheLook) {
    const auto png = Image::decode(encoded(kSample, "a.png"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->rgba, kSample.rgba);

    const std::string bytes = encoded({5, 3, std::vector<std::uint8_t>(60, 200)}, "a.jpg");
    EXPECT_TRUE(bytes.starts_with("\xFF\xD8"));
    const auto jpeg = Image::decode(bytes);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(std::pair(jpeg->width, jpeg->height), std::pair(5, 3));
    EXPECT_NEAR(jpeg->rgba[0], 200, 3);
    EXPECT_EQ(jpeg->rgba[3], 255);
}

TEST(Image, DecodingInBandsGivesTheSamePixelsAtAnOddSize) {
    Image image = Image::blank(5, 3);
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>(i * 37);
    const std::string bytes = encoded(image, "a.png");
    premultiply(image);
    EXPECT_EQ(decodeForGpu(bytes, false).value().rgba, image.rgba);
    EXPECT_EQ(decodeForGpu(bytes, true).value().rgba, halved(image).rgba);
}

TEST(Image, ShrinkingWeighsEachPixelByHowMuchOfItIsCovered) {
    // Three pixels into two: each takes two thirds of its outer one and a third of the middle one.
    const Image row{3, 1, {0, 30, 90, 255, 150, 60, 0, 255, 255, 255, 255, 0}};
    const Image two = shrunk(row, 2);
    EXPECT_EQ(std::pair(two.width, two.height), std::pair(2, 1));
    EXPECT_EQ(two.rgba, (std::vector<std::uint8_t>{50, 40, 60, 255, 150, 60, 0, 85}));

    // Halved first, and then by the rest; the proportions stay, and a plain picture stays plain as it is
    // drawn.
    Image plain = Image::blank(1000, 300);
    std::ranges::fill(plain.rgba, 77);
    Image small = shrunk(plain, 128);
    EXPECT_EQ(std::pair(small.width, small.height), std::pair(128, 38));
    premultiply(plain);
    premultiply(small);
    EXPECT_TRUE(std::ranges::equal(small.rgba, std::span(plain.rgba).first(small.rgba.size())));
    EXPECT_EQ(shrunk(kSample, 128).rgba, kSample.rgba);
}

// A clear pixel has no colour to lend its neighbours, whether halving or resampling takes it in.
TEST(Image, ShrinkingGivesAnEdgeTheColourOfWhatIsThere) {
    Image square = Image::blank(256, 256);
    for (int y = 63; y < 191; ++y) {
        for (int x = 63; x < 191; ++x) std::fill_n(&square.rgba[(y * 256 + x) * Image::kChannels], 4, 255);
    }
    const Image small = shrunk(square, 83);
    int edges = 0;
    int darkest = 255;
    int darkestOverWhite = 255;  // as the GPU draws it
    for (std::size_t pixel = 0; pixel < small.rgba.size(); pixel += Image::kChannels) {
        const int alpha = small.rgba[pixel + 3];
        if (alpha == 0 || alpha == 255) continue;
        ++edges;
        for (std::size_t c = 0; c < 3; ++c) {
            const int value = small.rgba[pixel + c];
            darkest = std::min(darkest, value);
            darkestOverWhite = std::min(darkestOverWhite, (value * alpha + 127) / 255 + 255 - alpha);
        }
    }
    EXPECT_GT(edges, 0);
    EXPECT_EQ(darkest, 255);
    EXPECT_EQ(darkestOverWhite, 255);
}

std::string bigEndian(std::uint32_t value) {
    std::string bytes;
    for (int shift = 3 * CHAR_BIT; shift >= 0; shift -= CHAR_BIT) bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::string pngChunk(std::string_view kind, const std::string& data) {
    std::string named = std::string(kind) + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(named.data()), static_cast<uInt>(named.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + named +
           bigEndian(static_cast<std::uint32_t>(crc));
}

// A PNG with `count` text chunks of the kind, zTXt or iTXt, after its header, each of which inflates to
// `size`.
std::string withText(const std::string& png, std::string_view kind, int count, std::size_t size) {
    const std::string text(size, 'a');
    std::string deflated(compressBound(text.size()), '\0');
    uLongf length = deflated.size();
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(deflated.data()), &length,
                        reinterpret_cast<const Bytef*>(text.data()), text.size(), Z_BEST_COMPRESSION),
              Z_OK);
    deflated.resize(length);
    // The keyword and the compression; iTXt adds a flag, and an empty language and translated keyword.
    const std::string head =
        kind == "zTXt" ? std::string("Comment\0\0", 9) : std::string("Comment\0\1\0\0\0", 12);
    std::string chunks;
    for (int i = 0; i < count; ++i) chunks += pngChunk(kind, head + deflated);
    constexpr std::size_t kAfterHeader =
        8 + 4 + 4 + 13 + 4;  // the signature, then IHDR's length, name, data, crc
    return std::string(png).insert(kAfterHeader, chunks);
}

// Since it was made, how far the most that the process held rose above what it held then, in bytes.
class PeakRise {
public:
    PeakRise() : known_(std::ofstream("/proc/self/clear_refs") << "5") { at_ = held("VmRSS:"); }
    bool known() const { return known_; }
    std::size_t rise() const { return held("VmHWM:") - at_; }

private:
    static std::size_t held(std::string_view name) {
        std::ifstream status("/proc/self/status");
        for (std::string word; status >> word;) {
            std::size_t kilobytes = 0;
            if (word == name && status >> kilobytes) return kilobytes * 1024;
        }
        return 0;
    }

    bool known_;
    std::size_t at_ = 0;
};

// Whatever text a file carries beside its picture, the picture alone is what decoding it costs.
TEST(Image, TextBesideAPngIsNeitherInflatedNorKept) {
    constexpr int kChunks = 32;
    constexpr std::size_t kInflated = std::size_t{4} << 20U;
    constexpr std::size_t kMostRise = std::size_t{16} << 20U;
    const std::string png = encoded(kSample, "a.png");
    for (const std::string_view kind : {"zTXt", "iTXt"}) {
        const std::string bytes = withText(png, kind, kChunks, kInflated);
        const PeakRise peak;
        if (!peak.known()) GTEST_SKIP() << "this system does not say how much the process held at most";
        const auto image = Image::decode(bytes);
        const auto forGpu = decodeForGpu(bytes, false);
        EXPECT_LT(peak.rise(), kMostRise) << kind;
        ASSERT_TRUE(image && forGpu) << kind;
        EXPECT_EQ(image->rgba, kSample.rgba) << kind;
    }
}

// Each scan makes the decoder walk the whole picture again, so a file of many more scans than any encoder
// writes is refused, before it takes seconds; what is not a scan, such as a thumbnail's, does not count.
TEST(Image, AJpegOfMoreScansThanAnyEncoderWritesIsNoPicture) {
    using namespace std::string_literals;
    std::string thumbnails;
    for (int i = 0; i < 10; ++i) thumbnails += "\xFF\xDA\x00\x08"s;
    for (const std::string& bytes : {progressiveJpeg(512, 10), progressiveJpeg(512, 1000, thumbnails)}) {
        const auto image = Image::decode(bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(std::pair(image->width, image->height), std::pair(512, 512));
        EXPECT_NEAR(image->rgba[0], 128, 1);
    }
    const std::string repeated = progressiveJpeg(512, 20'000);
    EXPECT_FALSE(Image::decode(repeated));
    EXPECT_FALSE(decodeForGpu(repeated, false));
}

TEST(Image, AFailedSaveLeavesNothingBehind) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "taken.png");
    for (const char* name : {"a.bmp", "a", "taken.png"})
        EXPECT_FALSE(kSample.save(folder.path() / name)) << name;
    EXPECT_FALSE(Image{}.save(folder.path() / "empty.png"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Image, AbsurdDimensionsAreRefusedFromTheHeader) {
    const std::string png = encoded(kSample, "a.png");
    const std::string jpeg = encoded(kSample, "a.jpg");
    const std::size_t frame = jpeg.find("\xFF\xC0");
    // Too long; too many pixels; no width.
    for (const std::string& sides : {std::string("\xFF\xF0\0\1", 4), {"\x1F\0\x1F\0", 4}, {"\0\0\0\1", 4}}) {
        EXPECT_FALSE(
            Image::measure(std::string(png).replace(18, 2, sides, 0, 2).replace(22, 2, sides, 2, 2)));
        EXPECT_FALSE(Image::measure(std::string(jpeg).replace(frame + 5, 4, sides)));
    }
    EXPECT_FALSE(Image::decode(encoded(Image::blank(9000, 1), "long.png")));
    EXPECT_FALSE(Image::decode("GIF89a"));
}

TEST(Image, DamagedBytesNeverCrashTheDecoderNorMakeItPrint) {
    testing::internal::CaptureStderr();
    for (const std::string& whole : {encoded(kSample, "a.png"), encoded(kSample, "a.jpg")}) {
        EXPECT_FALSE(Image::decode(whole.substr(0, 40)));
        for (std::size_t at = 0; at < whole.size(); ++at) {
            std::string flipped = whole;
            flipped[at] = static_cast<char>(~flipped[at]);
            for (const auto& image : {Image::decode(whole.substr(0, at)), Image::decode(flipped),
                                      decodeForGpu(whole.substr(0, at), true), decodeForGpu(flipped, true)}) {
                if (image) EXPECT_EQ(image->rgba.size(), Image::kChannels * image->width * image->height);
            }
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace babbelwin
