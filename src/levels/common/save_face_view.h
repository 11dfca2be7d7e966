#pragma once

#include <string_view>

#include "framework/views/drop_view.h"

namespace babbelwin {

class QuibListIconView;

// What an item is put on: the part "bb1", "bb2" or "che" (car) of a view's layout.
enum class Wearer { FirstBaby, SecondBaby, Car };

// The base of the views of levels 2 to 6. Its appliers put the chosen items on the babies and on the car.
//
// An applier is called in one of three ways:
//  - without arguments it only draws its slot from the choice in `QuibData`;
//  - with an icon it sends a copy of that flying from `pos`, in the window, to its slot;
//  - with `mark` alone it is the landing of that flight: it draws the slot and calls `onItemLanded`.
class SaveFaceView : public QuibDropView {
public:
    using Icon = const QuibListIconView*;
    using Applier = void (SaveFaceView::*)(bool mark, Icon icon, Vec2 pos);

    // Hair, hat, clothes, shoes, glasses and bib of the one baby or the first twin: categories 0 to 5.
    void addDressUpTouFa(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addDressUpMaoZi(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addDressUpYiFu(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addDressUpXieZi(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addDressUpYanJing(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addDressUpKouShuiJin(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    // The same of the second twin.
    void addDressUpTouFa2(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addDressUpMaoZi2(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addDressUpYiFu2(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addDressUpXieZi2(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addDressUpYanJing2(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addDressUpKouShuiJin2(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    // The car's wheels, body and sticker: categories 0 to 2.
    void addLunTai(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addCheShen(bool mark = false, Icon icon = nullptr, Vec2 pos = {});
    void addZhuangShi(bool mark = false, Icon icon = nullptr, Vec2 pos = {});

    // Flies a copy of the icon to `target`. There it calls the applier with the landing name `name`, unless
    // this view has gone by then.
    void addListIcon(const Node& target, const QuibListIconView& icon, Vec2 pos, std::string_view name);

protected:
    struct Landing {
        Wearer wearer;
        int category;
        const Node& slot;
    };
    // What follows once an item is on: each level's own counting and rewards.
    virtual void onItemLanded(const Landing& /*landing*/) {}

private:
    void apply(std::string_view landingName, bool mark, Icon icon = nullptr, Vec2 pos = {});
};

}  // namespace babbelwin
