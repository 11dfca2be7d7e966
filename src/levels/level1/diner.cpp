#include "levels/level1/diner.h"

#include <utility>

#include "framework/game.h"
#include "levels/common/progress_group.h"
#include "levels/level1/dishes.h"

namespace babbelwin::feeding {
namespace {

constexpr std::array kFaces{Face::Crying, Face::Waiting, Face::Eating, Face::Happy, Face::Tantrum};
constexpr float kOneBabyMealPercent = 20;
constexpr float kTwinMealPercent = 33;
constexpr float kBubblePulseScale = 1.1F;

std::string_view partName(Face face) {
    switch (face) {
        case Face::Crying:
            return "ku";
        case Face::Waiting:
            return isTwins() ? "zhoumei" : "bb1";
        case Face::Eating:
            return "bbchi";  // chi: to eat
        case Face::Happy:
            return "kaixin";
        case Face::Tantrum:
            return "rengdongxi";  // throwing things
    }
    return {};
}

void showOnly(const Node& figure, Face shown) {
    for (const Face face : kFaces) {
        if (Node* baby = figure.find(partName(face))) baby->setVisible(face == shown);
    }
}

}  // namespace

void Diner::seat(Node& figure, Face face) {
    figure_ = figure;
    show(face);
    smear().setOpacity(OPACITY_ARMED);
}

void Diner::show(Face face) const {
    showOnly(*figure_, face);
}

bool Diner::shows(Face face) const {
    return figure_->part(partName(face)).isVisible();
}

Node& Diner::smear() const {
    return figure_->part(partName(Face::Waiting)).part("canzha");  // leftovers
}

bool Diner::isSmeared() const {
    return isSeated() && smear().opacity() > OPACITY_ARMED;
}

void Diner::throwTantrum(float seconds) const {
    Node& figure = *figure_;
    Node& toy = figure.part("wanju");
    show(Face::Tantrum);
    toy.setVisible(false);
    figure.after(seconds, [&figure, &toy] {
        toy.setVisible(true);
        // A twin that was fed meanwhile goes on eating.
        if (figure.part(partName(Face::Tantrum)).isVisible()) showOnly(figure, Face::Waiting);
    });
}

void Diner::showBar() {
    jinDuTiao_ = showProgress(progressGroup());
}

void Diner::setFoodList(std::vector<FOOD_TYPE> foods) {
    foodList_ = std::move(foods);
    isNewXiangFa_ = true;
}

FOOD_TYPE Diner::wish() const {
    return static_cast<FOOD_TYPE>(isLeft() ? gameData().getXiangFa() : gameData().getXiangFa2());
}

bool Diner::isHungryFor(FOOD_TYPE food) const {
    return wish() == food && !hasEaten_ && !isFull();
}

bool Diner::showNewWish() {
    if (!std::exchange(isNewXiangFa_, false)) return false;
    const FOOD_TYPE food = foodList_.at(foodIndex_);
    if (isLeft()) {
        gameData().setXiangFa(food);
    } else {
        gameData().setXiangFa2(food);
    }
    bubble().part<Sprite>(kTopping).setPicture(numbered("cg_1/cg_ren/cg_xfk", food, ".png"));
    bubble().setOpacity(OPACITY_DONE);
    bubble().run(pulse(kBubblePulseScale));
    return true;
}

void Diner::hideWish() const {
    bubble().stopActions();
    bubble().setScale(0);
}

void Diner::finishMeal() {
    hasEaten_ = true;
    smear().setOpacity(OPACITY_DONE);
}

bool Diner::creditMeal() {
    if (!hasEaten_ || isSmeared()) return false;
    hasEaten_ = false;
    ++foodIndex_;
    jinDuTiao_->setPercent(jinDuTiao_->percent() + (isTwins() ? kTwinMealPercent : kOneBabyMealPercent));
    isNewXiangFa_ = !isFull();
    if (isFull()) {
        bubble().setOpacity(OPACITY_ARMED);
        show(Face::Happy);
    }
    return true;
}

}  // namespace babbelwin::feeding
