// The car trip, with a part dragged out of its list, one crash on purpose, and a saved photo.
#include <algorithm>
#include <array>

#include "autoplay/route.h"
#include "autoplay/routes/level5_moves.h"
#include "screens/print_screen_view.h"
#include "support/temporary_folder.h"

namespace babbelwin::trip {
namespace {

// The first of these also tells buildCar whether the lists are showing, and its part is dragged
// out where the others are tapped.
constexpr std::array<std::string_view, 3> kListButtons{"cheshen_", "luntai", "zhuangshi"};
constexpr int kIconsInSight = 4;
constexpr int kItemsToPack = 8;
constexpr double kFlightSeconds = 0.8;
constexpr double kHopSeconds = 0.9;
constexpr double kCarEntranceSeconds = 1.6;
constexpr double kBlinkSeconds = 0.2;
constexpr double kHostSeconds = 0.6;
constexpr float kNearTheFinish = 93;
constexpr float kZoomTravel = 300;

// move() acts on whichever step is current, while look() keeps the counts and checks the rules.
// drive() relies on what look() has noted about overlays and crashes.
class Trip {
public:
    explicit Trip(Player& player) : player_(player) {}

    void play() {
        playLevel(player_, {.level = 5, .move = [this] { move(); }, .look = [this] { look(); }});
        player_.require(crashes_ > 0, "the car never crashed");
        player_.require(stepsSeen_ == 4, "a step of the trip was skipped");
    }

private:
    void move() {
        // The current step is asked for before each task, as the one before may have ended it.
        if (currentStep<ZuZhuangCheView>() != nullptr) buildCar();
        if (const auto* packing = currentStep<WuPinView>()) pack(*packing);
        if (const auto* road = currentStep<KaiCheView>()) drive(*road);
    }

    void look() {
        // Must run on every look, as it counts the steps. It is true once per step, which keeps
        // the studio from being visited twice.
        const bool isNewStep = noticeStep();
        const bool isNextVisible = buttons().isNextVisible();
        player_.require(!isNextVisible || !buttons().isNextUnderWay(), "Next came back during its wait");
        if (const auto* packing = currentStep<WuPinView>()) {
            const int packed = packedItems(*packing);
            player_.require(packed <= kItemsToPack, "an item was packed twice");
            player_.require(!isNextVisible || packed == kItemsToPack, "Next came before the box was full");
        }
        if (const auto* road = currentStep<KaiCheView>()) watchRoad(*road);
        if (isNewStep && currentStep<ShowView>() != nullptr) visitStudio();
    }

    bool noticeStep() {
        Node* step = currentStep<StepView>();
        // step_ is weak: once the old step is gone it is empty, and the next one counts as new.
        if (step == nullptr || step == step_.get()) return false;
        step_ = step;
        ++stepsSeen_;
        return true;
    }

    void buildCar() {
        player_.shot("outlines");
        if (tray().part(kListButtons.front()).isVisible()) {
            // Only pieces that were really placed are counted, so the picture is taken once, after
            // the third.
            choosePart();
        } else if (placePiece(player_) && ++piecesPlaced_ == 3) {
            player_.wait(kFlightSeconds);
            player_.shot("pieces");
        }
    }

    void choosePart() {
        const std::string_view button = kListButtons.at(partsChosen_++ % kListButtons.size());
        const Vec2 carPlace = currentStep<StepView>()->car().windowPosition();
        const Vec2 icon = findIcon(player_, button, player_.random().between(2, kIconsInSight));
        if (button == kListButtons.front()) {
            player_.press(icon);
            // Straight across at the height of the icon, until the part is level with the car's x.
            player_.moveTo({carPlace.x, icon.y});
            player_.shot("drag-out");
            player_.release();
        } else {
            player_.tap(icon);
        }
        player_.wait(kFlightSeconds);
        player_.shot(std::string(button));
    }

    void pack(const WuPinView& packing) {
        const Node& box = packing.part("kuang");
        const Node* item = wantedItem(packing);
        // While the box is still moving, nothing is dropped into it.
        if (item == nullptr || box.hasActions()) return;
        // With 0 to 5 items packed the picture is "cabinet", with 6 or 7 it is "packed".
        player_.shot(packedItems(packing) < kItemsToPack - 2 ? "cabinet" : "packed");
        player_.drag(*item, box);
        player_.wait(kHopSeconds);
    }

    void watchRoad(const KaiCheView& road) {
        const auto overlays = std::ranges::count_if(
            road.children(), [](Node* child) { return dynamic_cast<ReadyGo*>(child) != nullptr; });
        player_.require(overlays <= 1, "one crash gave two overlays");
        player_.require(overlays == 0 || progress(road) == 0, "the bar filled under the overlay");
        player_.require(!buttons().isNextVisible() || progress(road) == 100, "Next came before the finish");
        // An overlay stays up for many looks, so it is compared with the one seen last. Only a new
        // one whose button is called "again" counts as a crash.
        if (overlays == 1 && findInScene<ReadyGo>() != overlay_.get()) {
            overlay_ = findInScene<ReadyGo>();
            if (overlay_->button().name() == "again") ++crashes_;
        }
    }

    void drive(const KaiCheView& road) {
        if (!road.isDriving()) {
            // overlay_ is filled in by watchRoad, so the button is pressed only after a look has
            // seen the overlay.
            if (overlay_ && overlay_->button().opacity() == OPACITY_DONE) {
                player_.shot(overlay_->button().name());
                pressStart(player_);
            }
        } else if (crashes_ == 0) {
            crash(road);
        } else {
            driveOn(road);
        }
    }

    void crash(const KaiCheView& road) {
        const Node* obstacle = obstacleAhead(road);
        if (obstacle == nullptr) return;
        steerTo(player_, obstacle->y());
        // If there is no crash within 5 s, a later move tries the next obstacle. The crash is not
        // counted here but in watchRoad, when the overlay appears.
        if (!player_.waitUntil([&] { return !road.isDriving(); }, 5)) return;
        player_.wait(kBlinkSeconds);
        player_.shot("crash");
    }

    void driveOn(const KaiCheView& road) {
        const Node* obstacle = obstacleAhead(road);
        // True once the middle of the obstacle's node is no farther than the car's right edge, so
        // the picture shows the two close together.
        if (obstacle != nullptr && obstacle->x() < road.car().box().right())
            player_.shot(numbered("obstacle", obstacle->tag()));
        if (progress(road) > kNearTheFinish) player_.shot("finish");
        dodge(player_);
    }

    void visitStudio() {
        player_.releaseAll();
        // A toddler may have been at Next, or at the shutter, already.
        if (buttons().isNextUnderWay()) return;
        player_.wait(kCarEntranceSeconds);
        closePopup(player_);
        player_.shot("studio");
        const ShowToolView& tools = *findInScene<ShowToolView>();
        for (const Node* button : tools.part("ui").children()) {
            player_.tap(*button);
            player_.shot(button->name());
        }
        const Vec2 knob = middleOf(tools.part("jujiao"));
        // The travel is in design units, hence the scale.
        player_.drag(knob, knob + Vec2{kZoomTravel * fitScale(), 0});
        player_.tap(currentStep<ShowView>()->car());
        player_.shot("zoomed");
        player_.tap(tools.part("paizhao"));
        savePhoto();
    }

    void savePhoto() {
        const PrintScreenView* popup = findInScene<PrintScreenView>();
        player_.require(popup != nullptr, "the shutter took no photo");
        player_.shot("photo");
        // Has to live until the file has been looked for at the end of this method.
        const TemporaryFolder pictures;
        const std::filesystem::path file = pictures.path() / "car.png";
        RecordingHost& host = player_.game().hostCalls();
        // A bench that does not draw has no picture to write.
        const bool draws = !player_.options().shots.empty();
        // Any earlier answer is withdrawn first, so a bench that does not draw offers no place for
        // pictures.
        host.lack("getSDPictures");
        if (draws) host.answer("getSDPictures", file.string());
        player_.tap(popup->part("photo"));
        player_.wait(kHostSeconds);
        // Withdrawn again, because the folder does not outlast this method.
        host.lack("getSDPictures");
        player_.require(host.count("savePrintScreen") > 0, "the host was not asked to save the photo");
        player_.require(!draws || std::filesystem::exists(file), "the photo was not written");
    }

    Player& player_;
    Weak<Node> step_;
    // The overlay seen last, kept so that one crash is not counted at every look.
    Weak<ReadyGo> overlay_;
    int stepsSeen_ = 0;
    int piecesPlaced_ = 0;
    std::size_t partsChosen_ = 0;
    int crashes_ = 0;
};

// The temporary Trip lives until play() returns, so the callbacks that hold its address stay valid
// throughout the level.
const RouteEntry entry("level5", {[](Player& player) { Trip(player).play(); }});

}  // namespace
}  // namespace babbelwin::trip
