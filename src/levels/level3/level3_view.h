#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/progress_bar.h"
#include "levels/common/save_face_view.h"
#include "levels/level3/bath_parts.h"

namespace babbelwin {

// Level 3, bath time: run the water, put the babies in, spray the insects away, lather, rinse, lift the
// babies out, dry and powder them. Each step is opened by the state in which the last one leaves the layout.
class Level3View : public SaveFaceView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    // One baby's share of the members below, so that each step is written once for both.
    struct Baby {
        const bath::BabyParts& parts;
        Vec2& bbPos;
        Weak<Node>& kuNode;
        Weak<Node>& huLiNode;
        Weak<ProgressBar>& jinDuTiao;

        Node& crying() const { return kuNode->part(parts.cryingName); }
        Node& face() const { return crying().part("face"); }
        // The foam on a crying baby, and the water on one that has left the tub.
        std::vector<Node*> bubbles() const;
        std::vector<Node*> dropAnchors() const;
    };
    struct InsectPanel;
    struct Tool;

    // level3_view.cpp
    void InitRoom();
    void addJinDuTiao();
    void setBars(float percent);
    void showPanel(Node& panel, std::function<void()> onShown);
    void hidePanel(Node& panel, std::function<void()> onHidden = {});
    static void offerClose(const Node& panel);
    static bool isOnClose(const Node& panel, Vec2 point);

    // bath_tap.cpp
    void initTapPanel();
    bool openTapPanel(Vec2 point);
    bool touchTapPanel(Vec2 point);
    void turnKnob(const bath::Knob& knob);
    void runWater(const bath::Knob& knob);
    void judgeWater();
    void closeTapPanel();

    // bath_babies.cpp
    void onAddDanRen();  // danren: single baby; it brings the twins too
    void bringIn(Baby& baby);
    bool pickUp(const Baby& baby, Vec2 point);
    void carryToTub(Baby& baby, Vec2 point);
    void putIntoTub(Baby& baby);
    void openWayOut();
    bool liftOut(const Baby& baby, const Touch& touch);
    void carryToMat(Baby& baby, Vec2 point);
    void seatOnMat(Baby& baby, std::string_view file);
    void splash();
    Baby* babyOf(const Node* node);

    // bath_insects.cpp
    static const std::vector<InsectPanel>& insectPanels();
    void offerInsectPanel(std::size_t baby);
    bool openInsectPanel(Vec2 point);
    void releaseInsects(std::string_view panel);
    void addTouFaMaYi1Action(std::string_view panel);  // toufa: hair; mayi: ant
    void addTouFaMaYiAction(Node& insect, std::string_view panel);
    void spray(Vec2 nozzle);
    void checkInsects();
    void closeInsectPanel(Vec2 point);
    void onInsectsGone(std::size_t baby);
    Node* shownInsectPanel() const;

    // bath_tools.cpp
    static const Tool& toolOf(const Node& node);
    void addTool(std::string_view name);
    Node& retireTool();
    bool pickUpTool(const Touch& touch);
    void useTool(const Touch& touch);
    void releaseTool();
    void lather(Vec2 point);
    void checkFoam();
    void rinse(Vec2 point);
    void checkRinse();
    void dry(Vec2 point);
    void checkTowel();
    void powder();
    bool anyAt(std::vector<Node*> (Baby::*nodes)() const, int opacity) const;

    // Of the one baby or the first twin, and of the second twin.
    Vec2 bbPos1_;  // bb: baby. Its place on the mat
    Vec2 bbPos2_;
    Weak<Node> kuNode1_;  // ku: crying. Its layout until it leaves the tub
    Weak<Node> kuNode2_;
    Weak<Node> huLiNode1_;  // huli: care. Its layout from then on
    Weak<Node> huLiNode2_;
    Weak<ProgressBar> jinDuTiao_;  // progress bar
    Weak<ProgressBar> jinDuTiao2_;
    std::vector<Baby> babies_;

    // The tool whose step is still open. Only it can be picked up, and only it can complete a step.
    Weak<Node> toolInUse_;
    Vec2 maYiStart_;               // where the lead insect sets out
    std::size_t ruShuiCount_ = 0;  // rushui: into the water
    bool canShuiLongTou_ = false;  // shuilongtou: tap
    bool canTouFa_ = true;
    bool canBiKong_ = true;  // bikong: nostril
    bool canErDuo_ = true;   // erduo: ear
};

}  // namespace babbelwin
