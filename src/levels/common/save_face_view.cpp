#include "levels/common/save_face_view.h"

#include <algorithm>
#include <array>
#include <string>

#include "framework/game.h"
#include "framework/views/list_icon_view.h"

namespace babbelwin {
namespace {

constexpr float kFlightSeconds = 0.6F;
constexpr int kFlightTurns = 2;
constexpr float kWholeTurn = 360;

constexpr std::string_view kClothes = "yifu";
constexpr std::string_view kUpperLayer = "yifushang";  // what an outfit has in front of the head
constexpr int kFirstLayeredOutfit = 9;
constexpr int kLastLayeredOutfit = 12;

// Where in its slot a picture's middle goes.
enum class Place { Origin, Centre, CentreUnlessTwins };

struct Item {
    std::string_view landingName;
    Wearer wearer;
    int category;
    std::string_view slot;
    int (QuibData::*choice)() const;
    Place place;
    std::string_view picture = slot;  // its files are "cg_" + picture + choice + ".png"
};

using enum Wearer;
constexpr std::array<Item, 15> kItems{{
    {"dressup_toufa", FirstBaby, 0, "toufa", &QuibData::getTouFa, Place::Origin},
    {"dressup_maozi", FirstBaby, 1, "maozi", &QuibData::getMaoZi, Place::CentreUnlessTwins},
    {"dressup_yifu", FirstBaby, 2, kClothes, &QuibData::getYiFu, Place::Origin},
    {"dressup_xiezi", FirstBaby, 3, "xiezi", &QuibData::getShoe, Place::Centre},
    {"dressup_yanjing", FirstBaby, 4, "yanjing", &QuibData::getYanJing, Place::Centre},
    {"dressup_koushuijin", FirstBaby, 5, "koushuijin", &QuibData::getKouShuiJin, Place::Centre},
    {"dressup_toufa2", SecondBaby, 0, "toufa", &QuibData::getTouFa2, Place::Origin},
    {"dressup_maozi2", SecondBaby, 1, "maozi", &QuibData::getMaoZi2, Place::Centre},
    {"dressup_yifu2", SecondBaby, 2, kClothes, &QuibData::getYiFu2, Place::Origin},
    {"dressup_xiezi2", SecondBaby, 3, "xiezi", &QuibData::getShoe2, Place::Centre},
    {"dressup_yanjing2", SecondBaby, 4, "yanjing", &QuibData::getYanJing2, Place::Centre},
    {"dressup_koushuijin2", SecondBaby, 5, "koushuijin", &QuibData::getKouShuiJin2, Place::Centre},
    {"chelun", Car, 0, "chelun", &QuibData::getLunTai, Place::Centre},
    {"cheshen", Car, 1, "cheshen", &QuibData::getCheShen, Place::Centre},
    {"zhuangshi", Car, 2, "zhuangshi", &QuibData::getZhuangShi, Place::Centre, "tietu"},  // tietu: sticker
}};

std::string_view partName(Wearer wearer) {
    if (wearer == Car) return "che";
    return wearer == FirstBaby ? "bb1" : "bb2";
}

// danren: one person; shuangren: two; zhuangban: dressing up
std::string pictureFolder(Wearer wearer) {
    if (wearer == Car) return "cg_5/cg_che/";
    if (wearer == SecondBaby) return "cg_4/cg_shuangren/zhuangban2/";
    return isTwins() ? "cg_4/cg_shuangren/zhuangban1/" : "cg_4/cg_danren/zhuangban/";
}

void addPicture(Node& slot, const Item& item, std::string_view picture, int choice) {
    const std::string stem = pictureFolder(item.wearer).append("cg_").append(picture);
    Sprite& sprite = slot.add(create<Sprite>(numbered(stem, choice, ".png")));
    if (item.place == Place::Centre || (item.place == Place::CentreUnlessTwins && !isTwins())) {
        sprite.setPosition(slot.size().middle());
    }
}

// False if there is nothing to wear.
bool redraw(const Node& wearer, const Item& item) {
    const int choice = (gameData().*item.choice)();
    Node& slot = wearer.part(item.slot);
    slot.removeChildren();
    if (item.slot == kClothes) {
        Node& upperLayer = wearer.part(kUpperLayer);
        upperLayer.removeChildren();
        if (choice < 1) return false;
        if (choice >= kFirstLayeredOutfit && choice <= kLastLayeredOutfit) {
            addPicture(upperLayer, item, kUpperLayer, choice);
        }
    }
    addPicture(slot, item, item.picture, choice);
    return true;
}

}  // namespace

void SaveFaceView::apply(std::string_view landingName, bool mark, Icon icon, Vec2 pos) {
    const auto* item = std::ranges::find(kItems, landingName, &Item::landingName);
    if (item == kItems.end()) return;
    const Node& wearer = part(partName(item->wearer));
    const Node& slot = wearer.part(item->slot);
    if (icon != nullptr) {
        addListIcon(slot, *icon, pos, landingName);
    } else if (redraw(wearer, *item) && mark) {
        onItemLanded({item->wearer, item->category, slot});
    }
}

void SaveFaceView::addListIcon(const Node& target, const QuibListIconView& icon, Vec2 pos,
                               std::string_view name) {
    Sprite& copy = effects().add(create<Sprite>(icon.getFileName()));
    copy.setPosition(pos);
    copy.setScale(fitScale());
    const auto land = [view = Weak(this), name = std::string(name)] {
        if (view) view->apply(name, /*mark=*/true);
    };
    copy.run(rotateBy(kFlightSeconds, kFlightTurns * kWholeTurn));
    copy.run(sequence({moveTo(kFlightSeconds, target.windowPosition()), call(land), removeSelf()}));
}

void SaveFaceView::addDressUpTouFa(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_toufa", mark, icon, pos);
}

void SaveFaceView::addDressUpMaoZi(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_maozi", mark, icon, pos);
}

void SaveFaceView::addDressUpYiFu(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_yifu", mark, icon, pos);
}

void SaveFaceView::addDressUpXieZi(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_xiezi", mark, icon, pos);
}

void SaveFaceView::addDressUpYanJing(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_yanjing", mark, icon, pos);
}

void SaveFaceView::addDressUpKouShuiJin(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_koushuijin", mark, icon, pos);
}

void SaveFaceView::addDressUpTouFa2(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_toufa2", mark, icon, pos);
}

void SaveFaceView::addDressUpMaoZi2(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_maozi2", mark, icon, pos);
}

void SaveFaceView::addDressUpYiFu2(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_yifu2", mark, icon, pos);
}

void SaveFaceView::addDressUpXieZi2(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_xiezi2", mark, icon, pos);
}

void SaveFaceView::addDressUpYanJing2(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_yanjing2", mark, icon, pos);
}

void SaveFaceView::addDressUpKouShuiJin2(bool mark, Icon icon, Vec2 pos) {
    apply("dressup_koushuijin2", mark, icon, pos);
}

void SaveFaceView::addLunTai(bool mark, Icon icon, Vec2 pos) {
    apply("chelun", mark, icon, pos);
}

void SaveFaceView::addCheShen(bool mark, Icon icon, Vec2 pos) {
    apply("cheshen", mark, icon, pos);
}

void SaveFaceView::addZhuangShi(bool mark, Icon icon, Vec2 pos) {
    apply("zhuangshi", mark, icon, pos);
}

}  // namespace babbelwin
