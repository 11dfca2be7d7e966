#pragma once

#include <string_view>
#include <vector>

#include "framework/views/drop_view.h"
#include "levels/level1/diner.h"
#include "levels/level1/dishes.h"

namespace babbelwin {

// The feeding room. The child stocks the table from the cupboard, and the babies arrive. Then, meal by meal,
// a baby wishes for a food, which is cooked in a popup, fed, and wiped off the face.
class Level1View : public QuibDropView {
public:
    // How the cooking popups reach the room. Null while there is none.
    static inline Weak<Level1View> Level1ViewInstance;

    // --- The hand-back of a cooking popup

    void serveFood(FOOD_TYPE food);
    void pointAtFood(FOOD_TYPE food);
    void onCookingClosed() { canTouch_ = true; }

    bool isGuiZi() const { return isGuiZi_; }
    bool canTouch() const { return canTouch_; }
    // The only baby, or the left twin and the right one.
    const std::vector<feeding::Diner>& diners() const { return diners_; }
    Node& tableItem(std::string_view name) const { return part(feeding::kTableItems).part(name); }

protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    using Diner = feeding::Diner;

    // level1_view.cpp
    void onInitRoom();
    void onAddBB();       // BB: baby
    void addJinDuTiao();  // jindutiao: progress bar
    void seatOnlyBaby();
    Node& addBabyLayout(std::string_view file) const;
    bool touchTable(const Touch& touch);
    bool beginTableDrag(Node& item, const Touch& touch);
    // The children of a part, without shadows and furniture.
    std::vector<Node*> thingsIn(std::string_view path) const;
    void putOnTable(std::string_view name) const;

    // room_cupboard.cpp
    bool takeFromCupboard(const Touch& touch);
    void placeOnTable(const Node& thing, const Touch& touch);
    bool isTableStocked() const;

    // room_wishes.cpp
    // The order of the only baby's wishes, of the left twin's and of the right twin's.
    static std::vector<FOOD_TYPE> addRandFood();
    static std::vector<FOOD_TYPE> addRandFood1();
    static std::vector<FOOD_TYPE> addRandFood2();
    void drawFoodLists();
    void onRandXiangFa();  // xiangfa: wish
    void pointAtWish(FOOD_TYPE food) const;
    bool isWished(const Node& item) const;
    bool startCooking(const Node& item);
    Diner& servedDiner();

    // room_feeding.cpp
    void beginSliceDrag(Node& slice, const Touch& touch);
    void beginSpoonDrag(Node& spoon, const Touch& touch);
    void offerTreat(const feeding::Treat& treat, Vec2 point);
    void offerSlice(const feeding::Slice& slice, Vec2 point);
    void acceptFood(Diner& diner, Node& target);
    void moveSpoon(const Touch& touch);
    void feedSpoonful(Diner& diner, const feeding::Bowl& bowl);
    void upsetSibling(const Diner& fed, float seconds) const;

    // room_eating.cpp
    void eatTreat(Diner& diner, const feeding::Treat& treat);
    void returnVessel(const Diner& diner, const feeding::Treat& treat, Vec2 foodTargetPos) const;
    void eatSlice(Diner& diner, const feeding::Slice& slice);
    void onSliceEaten(Diner& diner, const feeding::Slice& eaten);
    void onSpoonfulChewed(Diner& diner, const feeding::Bowl& bowl);
    void finishMeal(Diner& diner);

    // room_wiping.cpp
    const Diner* smearedDiner() const;
    void pointAtSmear(const Diner& diner) const;
    void wipe(const Touch& touch);
    void creditMeals();
    bool isEveryoneFull() const;

    std::vector<Diner> diners_;  // fixed from `onRun` on, so a reference to one lasts as long as the room
    Diner* fedDiner_ = nullptr;  // who took the food that is being dragged
    Weak<Node> bbKuNode_;        // ku: crying; the only baby until its first food is cooked
    Weak<Node> bbZhouMeiNode_;   // zhoumei: frowning; the only baby from then on
    Weak<Node> shuangRenNode_;   // shuangren: two people, the twins
    bool isGuiZi_ = true;        // guizi, cupboard: the table is still being stocked
    bool canTouch_ = true;       // false while a cooking popup is open
};

}  // namespace babbelwin
