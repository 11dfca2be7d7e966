#pragma once

#include "engine/engine.h"

namespace babbelwin {

enum CURRENTSCENE : int {
    SCENE_NONE = 0,
    SCENE_LOGO = 1,
    SCENE_HOME = 2,
    SCENE_CHOOSE = 3,
    SCENE_MAP = 4,
    SCENE_LEVEL1 = 5,
    SCENE_LEVEL2 = 6,
    SCENE_LEVEL3 = 7,
    SCENE_LEVEL4 = 8,
    SCENE_LEVEL5 = 9,
    SCENE_LEVEL6 = 10,
    SCENE_SHOW = 11,
    SCENE_TROPHY = 12,
};

// The screens that layouts are drawn for.
inline constexpr Size kDesignSize{1024, 768};
inline constexpr Size kWideDesignSize{1024, 680};
inline constexpr Size kUprightDesignSize{680, 1024};

// The way from one screen to the next, and the scales that fit a design to the window.
class QuibScreenManager : public Singleton<QuibScreenManager> {
public:
    CURRENTSCENE getCurrentScene() const { return scene_; }
    void changeScene(CURRENTSCENE scene, bool withLoading);
    // Builds the current scene's view and puts it on the main layer.
    void loadingCallBack() const;

    // The design covers the window.
    static float getScreenBigScale(Size design = kDesignSize);
    // The whole design fits into the window.
    static float getScreenSmallScale(Size design = kDesignSize);
    static float getScreenFullScaleX(float width) { return windowSize().width / width; }
    static float getScreenFullScaleY(float height) { return windowSize().height / height; }
    static float getScreenBigScale680_1024() { return getScreenBigScale(kUprightDesignSize); }
    static float getScreenSmallScale680_1024() { return getScreenSmallScale(kUprightDesignSize); }
    static float getScreenFullScaleX680_1024() { return getScreenFullScaleX(kUprightDesignSize.width); }
    static float getScreenFullScaleY680_1024() { return getScreenFullScaleY(kUprightDesignSize.height); }

    // The node's scale times those of all above it.
    static float getScreenNodeScaleX(const Node& node);
    static float getScreenNodeScaleY(const Node& node);
    // Whether all above the node are visible; its own visibility does not count.
    static bool getScreenNodeVisible(const Node& node);

private:
    void changeBehindCurtain() const;

    CURRENTSCENE scene_ = SCENE_NONE;
};

}  // namespace babbelwin
