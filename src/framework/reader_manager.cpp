/*
 * Loads a layout, scales it by the chosen rule and places it so that one point of the design meets
 * the same point of the window. Both plain loaders go through loadByCorner(), which works from the
 * layout's bottom left corner; getNodeFromStudio() then moves the anchor for two of the
 * alignments. The timeline loader builds on that result.
 */
#include "framework/reader_manager.h"

#include <optional>

namespace babbelwin {
namespace {

// No value means that the layout keeps the scale it was loaded with.
std::optional<Vec2> scaleFor(SCALETYPE type, Size design) {
    const auto uniform = [](float scale) { return Vec2{scale, scale}; };
    const Vec2 full{QuibScreenManager::getScreenFullScaleX(design.width),
                    QuibScreenManager::getScreenFullScaleY(design.height)};
    switch (type) {
        case SCALE_BIG:
            return uniform(QuibScreenManager::getScreenBigScale(design));
        case SCALE_SMALL:
            return uniform(QuibScreenManager::getScreenSmallScale(design));
        case SCALE_FULL:
            return full;
        case SCALE_FULL_X:
            return uniform(full.x);
        case SCALE_FULL_Y:
            return uniform(full.y);
        default:
            return std::nullopt;
    }
}

// The point that the design and the window have in common, as fractions of each.
Vec2 meetingPoint(ALIGNTYPE align) {
    constexpr float kMiddle = 0.5F;
    switch (align) {
        case ALIGN_CENTER:
            return {kMiddle, kMiddle};
        case ALIGN_LEFT_TOP:
            return {0, 1};
        case ALIGN_LEFT_CENTER:
            return {0, kMiddle};
        case ALIGN_TOP_CENTER:
            return {kMiddle, 1};
        case ALIGN_RIGHT_BOTTOM:
            return {1, 0};
        case ALIGN_RIGHT_TOP:
            return {1, 1};
        case ALIGN_RIGHT_CENTER:
            return {1, kMiddle};
        case ALIGN_BOTTOM_CENTER:
            return {kMiddle, 0};
        default:
            // ALIGN_NONE and ALIGN_LEFT_BOTTOM end here: the corner sits at the window's origin.
            return {0, 0};
    }
}

Ref<Layout> loadByCorner(std::string_view file, ALIGNTYPE align, SCALETYPE scale, Size design) {
    auto layout = create<Layout>(file);
    if (const auto factors = scaleFor(scale, design)) layout->setScale(*factors);
    const Size scaled{design.width * layout->scaleX(), design.height * layout->scaleY()};
    // A 1000 x 600 design at scale 1.5 measures 1500 x 900. Centred in a 1200 x 900 window, its
    // corner goes to 600 - 750 = -150 across and 450 - 450 = 0 up, so 150 hangs over on either
    // side.
    layout->setPosition(windowSize().at(meetingPoint(align)) - scaled.at(meetingPoint(align)));
    return layout;
}

}  // namespace

Ref<Layout> QuibReaderManager::getNodeFromStudio(std::string_view file, ALIGNTYPE align, SCALETYPE scale,
                                                 Size design) {
    auto layout = loadByCorner(file, align, scale, design);
    // Anchor and position must change together, because the position now says where the middle
    // goes, not the corner.
    if (align == ALIGN_CENTER || align == ALIGN_BOTTOM_CENTER) {
        layout->setAnchor(meetingPoint(align));
        layout->setPosition(windowSize().at(meetingPoint(align)));
    }
    return layout;
}

Ref<Layout> QuibReaderManager::getNodeFromStudio680_1024(std::string_view file, ALIGNTYPE align,
                                                         SCALETYPE scale) {
    return loadByCorner(file, align, scale, kUprightDesignSize);
}

Ref<Layout> QuibReaderManager::getActionNodeFromStudio(std::string_view file, ALIGNTYPE align,
                                                       SCALETYPE scale, bool loop) {
    auto layout = getNodeFromStudio(file, align, scale);
    layout->playTimeline(loop);
    // The layout times its own removal, by a delay as long as the timeline.
    if (!loop) layout->run(sequence({delay(layout->timelineSeconds()), removeSelf()}));
    return layout;
}

}  // namespace babbelwin
