/*
 * Picks the popup for a food: createCookingView makes the CookingView subclass of that recipe and
 * returns it without running it.
 */
#include "framework/game.h"
#include "levels/level1/cooking/guo_zhi_view.h"
#include "levels/level1/cooking/ji_dan_gao_view.h"
#include "levels/level1/cooking/mai_pian_view.h"
#include "levels/level1/cooking/mian_bao_view.h"
#include "levels/level1/cooking/tu_dou_ni_view.h"

namespace babbelwin {

Ref<CookingView> createCookingView(FOOD_TYPE food) {
    switch (food) {
        case FOOD_MAIPIAN:
            return create<MaiPianView>();
        case FOOD_MIANBAO:
            return create<MianBaoView>();
        case FOOD_GUOZHI:
            return create<GuoZhiView>();
        case FOOD_DANGAO:
            return create<JiDanGaoView>();
        case FOOD_TUDOUNI:
            return create<TuDouNiView>();
        default:
            // A food without a case above ends in this exception, not in an empty Ref, so a new
            // recipe needs its own case.
            throw Error(numbered("there is no recipe for food ", food));
    }
}

}  // namespace babbelwin
