/*
 * Converts images between plain and premultiplied alpha, makes them smaller, and tells which part
 * of them is opaque or inked. Shrinking averages neighbouring pixels, which weighs colours rightly
 * only when they are premultiplied, so decodeForGpu and shrunk premultiply before they average,
 * and shrunk alone converts back. decodeForGpu works on bands of two rows where the file allows it
 * and on the whole image otherwise, and both ways round an odd side up when halving.
 */
#include "engine/render/pixels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/png_rows.h"

namespace babbelwin {
namespace {

constexpr std::size_t kChannels = Image::kChannels;
// This is both the place of alpha within a pixel and the number of colour bytes before it.
constexpr std::size_t kAlpha = 3;

// Alpha itself is left alone. Opaque pixels are skipped and clear ones become 0 without a call, so
// `convert` never sees an alpha of 0 and may divide by it.
template <class Convert>
void convertTranslucent(Image& image, Convert convert) {
    const std::span bytes(image.rgba);
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += kChannels) {
        const int alpha = bytes[pixel + kAlpha];
        if (alpha == kOpaque) continue;
        for (std::uint8_t& value : bytes.subspan(pixel, kAlpha)) {
            value = alpha == 0 ? 0 : static_cast<std::uint8_t>(convert(value, alpha));
        }
    }
}

// A pixel's four bytes as one word, in which two channels at a time can be added.
using Word = std::uint32_t;

// A cast of the pointer would break the aliasing rules and might be misaligned; memcpy does
// neither.
Word wordAt(const std::uint8_t* row, std::size_t x) {
    Word word = 0;
    std::memcpy(&word, row + x * kChannels, sizeof word);
    return word;
}

Word meanOf(Word a, Word b, Word c, Word d) {
    constexpr Word kEveryOtherByte = 0x00FF00FF;
    constexpr Word kRounding = 0x00020002;
    const auto meanAt = [&](unsigned shift) {
        const auto two = [shift](Word word) { return word >> shift & kEveryOtherByte; };
        // Each channel sits in a lane of 16 bits, where even 4 * 255 + 2 = 1022 cannot carry into
        // the next. The division pushes the upper lane's low bits into the lower lane, and the
        // mask clears them.
        return ((two(a) + two(b) + two(c) + two(d) + kRounding) / 4 & kEveryOtherByte) << shift;
    };
    return meanAt(0) | meanAt(CHAR_BIT);
}

// Beyond the last row, the last row.
const std::uint8_t* rowOf(const Image& image, int y) {
    return &image.rgba[static_cast<std::size_t>(std::min(y, image.height - 1)) * image.bytesPerRow()];
}

// Two rows at a time stay in the processor's cache, which makes this twice as fast as decoding first.
std::optional<Image> decodeInBands(PngRows& rows, Image::Extent extent, bool halve) {
    const int shrink = halve ? 2 : 1;
    Image whole{(extent.width + shrink - 1) / shrink, (extent.height + shrink - 1) / shrink, {}};
    whole.rgba.reserve(kChannels * whole.width * whole.height);
    // `rows` must be started and have a single pass, since each row is read once, in order. Bands
    // start at even rows, so they pair the same rows as halving the whole image would: a height of
    // 5 gives bands of 2, 2 and 1, and 3 halved rows.
    for (int y = 0; y < extent.height; y += 2) {
        Image band = Image::blank(extent.width, std::min(2, extent.height - y));
        for (std::size_t row = 0; row < band.rgba.size(); row += band.bytesPerRow()) {
            if (!rows.read(&band.rgba[row])) return {};
        }
        premultiply(band);
        if (halve) band = halved(band);
        whole.rgba.insert(whole.rgba.end(), band.rgba.begin(), band.rgba.end());
    }
    return whole;
}

// The source pixels that one pixel of a smaller row or column covers: from `first` on, with their weights.
struct Cover {
    int first = 0;
    std::vector<float> weights;
};

// Shrinking 5 to 2 makes a step of 2.5: the first cover starts at 0 with weights 0.4, 0.4 and 0.2,
// the second at 2 with 0.2, 0.4 and 0.4. Pixel 2 is shared, and each cover's weights add up to 1
// but for rounding.
std::vector<Cover> coversOf(int source, int target) {
    const double step = static_cast<double>(source) / target;
    std::vector<Cover> covers(target);
    for (int index = 0; index < target; ++index) {
        const double start = index * step;
        // The limit keeps a rounding error in the last product from reaching past the last source
        // pixel.
        const double end = std::min((index + 1) * step, static_cast<double>(source));
        Cover& cover = covers[index];
        cover.first = static_cast<int>(start);
        for (int pixel = cover.first; pixel < end; ++pixel) {
            const double covered = std::min(end, pixel + 1.0) - std::max(start, static_cast<double>(pixel));
            cover.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return covers;
}

// Rows first, then columns. Premultiplied, like the halving.
Image resampled(const Image& image, int width, int height) {
    const std::vector<Cover> across = coversOf(image.width, width);
    const std::vector<Cover> down = coversOf(image.height, height);
    const std::size_t narrowRow = static_cast<std::size_t>(width) * kChannels;
    // The rows in between have the new width but still the old height. They stay floats, so that
    // values are rounded once, at the end.
    std::vector<float> narrow(narrowRow * image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* in = rowOf(image, y);
        float* out = &narrow[y * narrowRow];
        for (int x = 0; x < width; ++x) {
            const Cover& cover = across[x];
            for (std::size_t k = 0; k < cover.weights.size(); ++k) {
                const std::uint8_t* pixel = in + (cover.first + k) * kChannels;
                for (std::size_t c = 0; c < kChannels; ++c)
                    out[x * kChannels + c] += cover.weights[k] * pixel[c];
            }
        }
    }
    Image small = Image::blank(width, height);
    for (int y = 0; y < height; ++y) {
        const Cover& cover = down[y];
        std::uint8_t* out = &small.rgba[y * narrowRow];
        for (std::size_t value = 0; value < narrowRow; ++value) {
            float sum = 0;
            for (std::size_t k = 0; k < cover.weights.size(); ++k)
                sum += cover.weights[k] * narrow[(cover.first + k) * narrowRow + value];
            // Float weights can add up to slightly more than 1, so the sum is clamped before it
            // becomes a byte.
            out[value] = static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, long{kOpaque}));
        }
    }
    return small;
}

}  // namespace

void premultiply(Image& image) {
    convertTranslucent(image, [](int value, int alpha) { return (value * alpha + kOpaque / 2) / kOpaque; });
}

void unpremultiply(Image& image) {
    // Half the divisor is added to round to the nearest value. A colour greater than its alpha
    // would come out above kOpaque, which the minimum prevents.
    convertTranslucent(
        image, [](int value, int alpha) { return std::min((value * kOpaque + alpha / 2) / alpha, kOpaque); });
}

Image halved(const Image& image) {
    Image half = Image::blank((image.width + 1) / 2, (image.height + 1) / 2);
    const std::size_t width = image.width;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = rowOf(image, 2 * y);
        const std::uint8_t* lower = rowOf(image, 2 * y + 1);
        std::uint8_t* out = &half.rgba[static_cast<std::size_t>(y) * half.bytesPerRow()];
        const auto put = [&](std::size_t x, std::size_t left, std::size_t right) {
            const Word mean =
                meanOf(wordAt(upper, left), wordAt(upper, right), wordAt(lower, left), wordAt(lower, right));
            std::memcpy(out + x * kChannels, &mean, sizeof mean);
        };
        for (std::size_t x = 0; x < width / 2; ++x) put(x, 2 * x, 2 * x + 1);
        // The last column of an odd width is averaged with itself: a width of 5 gives columns from
        // 0 and 1, 2 and 3, then 4 twice. rowOf does the same for an odd height.
        if (width % 2 != 0) put(width / 2, width - 1, width - 1);
    }
    return half;
}

// `longestSide` must be 1 or more, since the halving stops only once half the longest side is
// below it. An image that already fits comes back untouched, without the rounding of a trip
// through premultiplied colours.
Image shrunk(Image image, int longestSide) {
    const int longest = std::max(image.width, image.height);
    if (longest <= longestSide) return image;
    // Premultiplied, each colour counts as much as it covers: a clear pixel lends its neighbours none.
    Image small = std::move(image);
    premultiply(small);
    // Halving is quicker, as long as it leaves enough.
    while (std::max(small.width, small.height) / 2 >= longestSide) small = halved(small);
    // 1000 x 600 with a longestSide of 200 is halved to 500 x 300 and 250 x 150. Another halving
    // would give 125, so resampling does the rest, to 200 x 120.
    const int left = std::max(small.width, small.height);
    if (left > longestSide) {
        const auto side = [&](int length) {
            // A very thin image would otherwise round to a side of 0.
            return std::max(1,
                            static_cast<int>(std::lround(static_cast<double>(length) * longestSide / left)));
        };
        small = resampled(small, side(small.width), side(small.height));
    }
    unpremultiply(small);
    return small;
}

std::optional<Image> decodeForGpu(std::string_view bytes, bool halve) {
    const auto extent = Image::measure(bytes);
    if (!extent) return {};
    // A JPEG fails to start here, and an interlaced PNG needs several passes over its rows, so
    // both are decoded whole below. Damage found within the bands gives nothing, without a second
    // try.
    if (PngRows rows(bytes); rows.start() && rows.passes() == 1) return decodeInBands(rows, *extent, halve);
    auto image = Image::decode(bytes);
    if (!image) return {};
    premultiply(*image);
    if (halve) image = halved(*image);
    return image;
}

bool isOpaque(const Image& image) {
    for (std::size_t alpha = kAlpha; alpha < image.rgba.size(); alpha += kChannels) {
        if (image.rgba[alpha] != kOpaque) return false;
    }
    return true;
}

Rect inkedPart(const Image& image) {
    int left = image.width;
    int right = 0;
    int top = image.height;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const auto isClear = [row = rowOf(image, y)](int x) { return row[x * kChannels + kAlpha] == 0; };
        int first = 0;
        int end = image.width;
        while (first < end && isClear(first)) ++first;
        while (first < end && isClear(end - 1)) --end;
        // A wholly clear row must not touch the bounds, since its `first` and `end` say nothing
        // about ink.
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // The bounds still cross as they were set up if no row had ink.
    if (left >= right) return {};
    const auto u = [&](int pixels) { return static_cast<float>(pixels) / static_cast<float>(image.width); };
    const auto v = [&](int pixels) { return static_cast<float>(pixels) / static_cast<float>(image.height); };
    // Rows count downwards but v upwards, hence the 1 - v. In 100 x 50 pixels, ink in columns 10
    // to 19 and rows 5 to 14 gives u from 0.09, 0.12 wide, and v from 0.68, 0.24 high. Ink at an
    // edge puts the margin outside 0 to 1.
    return {{u(left - 1), 1 - v(bottom + 1)}, {u(right - left + 2), v(bottom - top + 2)}};
}

}  // namespace babbelwin
