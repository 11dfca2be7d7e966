/*
 * Looks the way up in a table of scales and anchors, then applies the row it finds to the layout.
 */
#include "fitting.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/engine.h"

namespace babbelwin {

void fitToWindow(Node& layout, std::string_view way) {
    struct Fit {
        std::string_view name;
        Vec2 scale;
        Vec2 anchor;  // of the layout and of the window alike
    };
    const float wide = windowSize().width / layout.size().width;
    const float tall = windowSize().height / layout.size().height;
    // A layout of 1024 by 768 in a window of 2048 by 768 gives wide 2 and tall 1, so "fit" scales
    // by 1 and "cover" by 2.
    const auto [whole, covering] = std::minmax(wide, tall);
    constexpr Vec2 kBottom{0.5F, 0};
    const std::array<Fit, 7> fits{{
        {"fit", {whole, whole}, kMiddleAnchor},
        {"cover", {covering, covering}, kMiddleAnchor},
        {"stretch", {wide, tall}, kMiddleAnchor},
        {"bottom", {whole, whole}, kBottom},
        {"width", {wide, wide}, kBottom},
        {"left", {tall, tall}, {0, 0}},
        {"right", {tall, tall}, {1, 0}},
    }};
    for (const Fit& fit : fits) {
        if (fit.name != way) continue;
        layout.setScale(fit.scale);
        layout.setAnchor(fit.anchor);
        // The anchor is shared, so for "right" the layout's bottom right corner meets the
        // window's.
        layout.setPosition(windowSize().at(fit.anchor));
        return;
    }
    throw Error("there is no way to fit a layout called " + std::string(way));
}

}  // namespace babbelwin
