#pragma once

#include <gtest/gtest.h>

#include "support/bench.h"
#include "support/temporary_folder.h"

namespace babbelwin {

// A black window of 200 by 200, and one picture: a white square of 100 by 100.
class WhiteSquareTest : public testing::Test {
protected:
    static constexpr const char* kSquare = "square.png";

    void SetUp() override {
        Image square = Image::blank(200, 200);
        square.rgba.assign(square.rgba.size(), kOpaque);
        ASSERT_TRUE(square.save(art.path() / kSquare));
    }

    // From 0, black, to 255.
    int redAt(Vec2 point) {
        const Image image = bench.screenshot();
        const int row = image.height - 1 - static_cast<int>(point.y);
        return image.rgba.at(row * image.bytesPerRow() + static_cast<int>(point.x) * Image::kChannels);
    }

    TemporaryFolder art;
    Bench bench{{.size = {200, 200}, .draws = true, .assets = art.path()}};
};

}  // namespace babbelwin
