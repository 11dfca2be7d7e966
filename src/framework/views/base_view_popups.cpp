// How popups open and close, and which of them is on top.
#include <utility>

#include "engine/scene/sprite.h"
#include "framework/layers/layers.h"
#include "framework/views/base_view.h"

namespace babbelwin {
namespace {

constexpr std::string_view kVeilName = "grayLayer";
constexpr float kFrameSeconds = 0.5F;  // for a whole popup, or for its first child
constexpr float kChildSeconds = 0.3F;
constexpr float kChildStagger = 0.15F;

// The scale from the layout is the target, so it is read before it is set to 0. Setting 0 at once,
// outside the sequence, keeps the node unseen while it waits.
void grow(Node& node, float wait, float seconds) {
    const Vec2 rest{node.scaleX(), node.scaleY()};
    node.setScale(0);
    node.run(sequence({delay(wait), scaleTo(seconds, rest, Ease::BackOut)}));
}

void shrink(Node& node, float wait, float seconds) {
    node.run(sequence({delay(wait), scaleTo(seconds, 0, Ease::BackIn)}));
}

// The first child is the frame and grows from 0 to 0.5 s. The others start at 0.5, 0.65, 0.8 s and
// so on, so four children are complete after 1.1 s.
void growOneByOne(const std::vector<Node*>& children) {
    float wait = kFrameSeconds;
    for (Node* child : children) {
        if (child == children.front()) {
            grow(*child, 0, kFrameSeconds);
        } else {
            grow(*child, wait, kChildSeconds);
            wait += kChildStagger;
        }
    }
}

// From the last to the frame. Returns how long it takes.
float shrinkOneByOne(const std::vector<Node*>& children) {
    // The frame starts when the last of the others is gone. With four children these start at 0,
    // 0.15 and 0.3 s and end by 0.6 s, which is (4 - 2) * 0.15 + 0.3; the whole takes 1.1 s. The
    // size is cast before 2 is taken off, since an unsigned value would wrap for fewer than two
    // children.
    const float frameWait = (static_cast<float>(children.size()) - 2) * kChildStagger + kChildSeconds;
    float wait = 0;
    for (auto child = children.rbegin(); child != children.rend(); ++child, wait += kChildStagger) {
        // A lone child shrinks like an ordinary one, without waiting.
        if (*child == children.front() && children.size() > 1) {
            shrink(**child, frameWait, kFrameSeconds);
        } else {
            shrink(**child, wait, kChildSeconds);
        }
    }
    return frameWait + kFrameSeconds;
}

// The open popup that is drawn last, or null. Popups lie on their layer, or on the scene above all layers.
const Node* topPopup() {
    const Node& layer = QuibUiLayer::getInstance();
    const Node* top = nullptr;
    // The layer comes first and the scene second, so a popup on the scene wins over those on the
    // layer; within each, the last child wins.
    for (const auto& nodes : {layer.children(), runningScene().children()}) {
        for (const Node* node : nodes) {
            const auto* view = dynamic_cast<const QuibBaseView*>(node);
            if (view != nullptr && view != &layer && !view->getIsClose()) top = view;
        }
    }
    return top;
}

}  // namespace

// The top popup is not under itself, and with no popup open no view is under one.
bool QuibBaseView::isUnderPopup() const {
    const Node* top = topPopup();
    return top != nullptr && top != this;
}

void QuibBaseView::addGrayLayer() {
    Sprite& veil = add(create<Sprite>(kVeilPicture));
    veil.setName(kVeilName);
    veil.setPosition(windowSize().middle());
    veil.setScale({windowSize().width / veil.size().width, windowSize().height / veil.size().height});
}

void QuibBaseView::addSUINode(const Ref<QuibBaseView>& popup, ADD_UI_TYPE type) {
    add(popup);
    // Both ways of growing reach through uiNode_, so the popup must have called addUI by now,
    // usually in onRun. ADD_UI_NONE shows it at once.
    if (type == ADD_UI_SCALE) grow(*popup->uiNode_, 0, kFrameSeconds);
    if (type == ADD_UI_CHILDREN) growOneByOne(popup->uiNode_->children());
}

void QuibBaseView::removeSUINode(QuibBaseView& popup, ADD_UI_TYPE type, std::function<void()> callback) {
    if (popup.getIsClose()) return;
    // Raised before the shrinking starts: from here on topPopup passes over this popup, and the
    // one beneath it can take touches while the animation still runs.
    popup.setIsClose(true);
    float seconds = 0;
    if (type == ADD_UI_SCALE) {
        seconds = kFrameSeconds;
        shrink(*popup.uiNode_, 0, seconds);
    }
    if (type == ADD_UI_CHILDREN) seconds = shrinkOneByOne(popup.uiNode_->children());
    // The veil is found by the name that addGrayLayer gave it; a popup without one just skips the
    // fade.
    if (Node* veil = popup.find(kVeilName)) veil->run(fadeTo(kFrameSeconds, 0));
    // The delay lets the shrinking finish before the popup is removed. With ADD_UI_NONE it is 0,
    // and the removal does not wait for the veil to fade.
    popup.run(sequence({delay(seconds), call(std::move(callback)), removeSelf()}));
}

}  // namespace babbelwin
