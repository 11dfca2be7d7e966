/*
 * Holds the policy button and the page it is about. The page puts up its background and close bar
 * at once, then asks for the text every half second, behind a spinner, until the manager has it.
 * Only then are the text's layout and the scroll view built. Touches go either to the close part
 * or to the scroll view, as decided when the finger goes down.
 */
#include "host/privacy/policy_views.h"

#include <cmath>

#include "engine/ui/text.h"
#include "framework/game.h"
#include "host/privacy/policy_manager.h"
#include "host/sdk_manager.h"
#include "host/spinner.h"
#include "host/wide_layout.h"

namespace babbelwin {
namespace {

constexpr std::string_view kButtons = "yinsizhengce";
constexpr int kShownButtonTag = 2;
constexpr std::string_view kButtonSound = "doudou.mp3";  // doudou: a bean's pop

constexpr std::string_view kSpinnerName = "video_loading";
constexpr float kAskAgainSeconds = 0.5F;
constexpr float kTextWidth = 1000;
constexpr float kRoomBelowText = 50;
constexpr float kWindowsBelowPage = 0.25F;

}  // namespace

void YinSiZhengCeHengPingView::onRun() {
    addUI(loadWideLayout("yinsizhengce/yinsizhengce_hengping.csb", ALIGN_RIGHT_TOP));
    addAction();
}

void YinSiZhengCeHengPingView::addAction() {
    for (Node* button : part(kButtons).children()) button->setVisible(button->tag() == kShownButtonTag);
}

bool YinSiZhengCeHengPingView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(part(kButtons).children(), touch.location));
    return getClickNode() != nullptr;
}

void YinSiZhengCeHengPingView::onTouchEnded(const Touch& touch) {
    // The finger must also lift on the button; sliding off it first cancels the press.
    if (!getIsClickNode(getClickNode(), touch.location)) return;
    sound().onPlayEffect(kButtonSound);
    QuibSDKManager::onYinSiZhengCe();
}

void YinSiZhengCeKuangView::onRun() {
    addUIBg(loadWideLayout("yinsizhengcekuang/yinsizhengcekuang_heng_bj.csb", ALIGN_CENTER, SCALE_BIG));
    closeBar_ = add(
        loadWideLayout("yinsizhengcekuang/yinsizhengcekuang_heng_close.csb", ALIGN_TOP_CENTER, SCALE_FULL_X));
    addBuJu();
    if (YinSiZhengCeManager::getInstance().getYinSiNeiRong().empty()) {
        addSpinner(*this, kSpinnerName, fitScale()).setPosition(windowSize().middle());
    }
    addNeiRong();
}

void YinSiZhengCeKuangView::addBuJu() {
    closeBar_->setX(closeBar_->x() + safeInset());
    // A black strip fills the inset at the left edge. Its scale is the wanted size over the
    // picture's: an inset of 60 with a picture 20 wide gives 3, and no inset gives no width.
    Node& strip = add(create<Sprite>("hei.png"));  // hei: black
    strip.setAnchor({0, kMiddleAnchor.y});
    strip.setPosition({0, windowSize().middle().y});
    strip.setScale({safeInset() / strip.size().width, windowSize().height / strip.size().height});
}

void YinSiZhengCeKuangView::addNeiRong() {
    YinSiZhengCeManager& policy = YinSiZhengCeManager::getInstance();
    if (policy.getYinSiNeiRong().empty()) {
        // Asked again on every round; the manager's limit on requests keeps these from piling up.
        policy.addYinSiHttp();
        after(kAskAgainSeconds, [this] { addNeiRong(); });
        return;
    }
    if (Node* spinner = find(kSpinnerName)) spinner->remove();
    const auto page = loadWideLayout("yinsizhengcekuang/yinsizhengcekuang_heng.csb", ALIGN_TOP_CENTER);
    // Set before the lookup below, which searches the UI node for the text.
    setUINode(page.get());
    Text& info = part<Text>("info");
    // A height of 0 leaves the text free to wrap at the full width, so that its height can be
    // measured. The area is then fixed with room below: 1450 becomes 1500.
    info.setArea({kTextWidth, 0});
    info.setText(policy.getYinSiNeiRong());
    info.setArea({kTextWidth, info.textHeight() + kRoomBelowText});
    addScrollView(page, info.box().size.height);
}

void YinSiZhengCeKuangView::addScrollView(const Ref<Node>& page, float textHeight) {
    const Size window = windowSize();
    // Cut to whole units: a bar 90 high at scale 0.75 counts as 67, and a window of 720 leaves 653
    // for the scroll view.
    const float bar = std::trunc(closeBar_->part("tiao").size().height * closeBar_->scaleY());  // tiao: bar
    scrollView_ = add(create<ScrollView>(Size{window.width, window.height - bar}, Axis::Vertical));
    scrollView_->setName("scroll_view");
    scrollView_->setBounces(false);
    scrollView_->content().add(page);

    // Text of 1500 at scale 1 in a window of 720 makes the content 1500 + 180 = 1680 high.
    const float height = textHeight * page->scaleX() + window.height * kWindowsBelowPage;
    scrollView_->setContentSize({window.width, height});
    // The page was laid out against the window's top, so it is raised by the difference, here 1680
    // - 720 = 960, to stand at the top of the content. The offset set next starts the reading
    // there.
    page->setY(page->y() + height - window.height);
    scrollView_->setOffset(scrollView_->minOffset());
}

bool YinSiZhengCeKuangView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({&closeBar_->part("close")}, touch.location));
    // There is no scroll view until the text has come, so each touch method tests for it.
    if (getClickNode() == nullptr && scrollView_) scrollView_->onTouchBegan(touch);
    return true;
}

void YinSiZhengCeKuangView::onTouchMoved(const Touch& touch) {
    if (getClickNode() == nullptr && scrollView_) scrollView_->onTouchMoved(touch);
}

void YinSiZhengCeKuangView::onTouchEnded(const Touch& touch) {
    if (getClickNode() != nullptr) {
        remove();
    } else if (scrollView_) {
        scrollView_->onTouchEnded(touch);
    }
}

void YinSiZhengCeKuangView::onTouchWithdrawn(const Touch& touch) {
    SUIView::onTouchWithdrawn(touch);
    // The scroll view gets no end for this touch, so it is told to drop the drag.
    if (scrollView_) scrollView_->onTouchCancelled(touch);
}

}  // namespace babbelwin
