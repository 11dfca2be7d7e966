#pragma once

#include <string_view>

#include "levels/common/save_face_view.h"

namespace babbelwin {

// What the picker and the six games open with: the playground's sky, and a page that is turned away from it.
class PlaygroundView : public SaveFaceView {
protected:
    static constexpr std::string_view kProgressGroup = "jindutiao";
    static constexpr float kPageTurnSeconds = 3;

    virtual float introSeconds() const { return kPageTurnSeconds / 2; }
    // Loads the play layout. Until then the view has no UI node.
    virtual void onIntroEnd() = 0;

    // Layouts that stand on the bottom edge, with their timeline and without.
    static Ref<Node> liveLayout(std::string_view file);
    static Ref<Node> stillLayout(std::string_view file);

    bool isOn(std::string_view path, const Touch& touch) const {
        return getIsClickNode(part(path), touch.location);
    }

private:
    void onRun() final;
};

}  // namespace babbelwin
