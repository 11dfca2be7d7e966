#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace babbelwin {

inline constexpr int XUANZE_ONE_BABY = 1;
inline constexpr int XUANZE_TWINS = 2;

inline constexpr int FEED_SIDE_NONE = 0;
inline constexpr int FEED_SIDE_LEFT = 1;  // also the one baby
inline constexpr int FEED_SIDE_RIGHT = 2;

// What is carried from screen to screen. Nothing resets it: each level sets what it needs.
class QuibData : public Singleton<QuibData> {
public:
    // --- The run
    bool getFirstHome() const { return firstHome_; }
    void setFirstHome(bool value) { firstHome_ = value; }
    int getXuanZeType() const { return xuanZeType_; }
    void setXuanZeType(int value) { xuanZeType_ = value; }

    // --- The map; the only values that are stored
    int getMap() const { return map_; }
    void setMap(int value) { map_ = value; }
    float getMapRoleX() const { return mapRoleX_; }
    void setMapRoleX(float value) { mapRoleX_ = value; }
    float getMapRoleY() const { return mapRoleY_; }
    void setMapRoleY(float value) { mapRoleY_ = value; }

    // --- The feeding room
    int getXiangFa() const { return xiangFa_; }
    void setXiangFa(int value) { xiangFa_ = value; }
    int getXiangFa2() const { return xiangFa2_; }
    void setXiangFa2(int value) { xiangFa2_ = value; }
    int getxiangfaLeftisRight() const { return xiangfaLeftisRight_; }
    void setxiangfaLeftisRight(int value) { xiangfaLeftisRight_ = value; }
    int getShuiGuo() const { return shuiGuo_; }
    void setShuiGuo(int value) { shuiGuo_ = value; }

    // --- The playground
    int getLoadCount() const { return loadCount_; }
    void setLoadCount(int value) { loadCount_ = value; }
    bool getLevel2WanChen() const { return level2WanChen_; }
    void setLevel2WanChen(bool value) { level2WanChen_ = value; }
    int getCaiShu2() const { return caiShu2_; }
    void setCaiShu2(int value) { caiShu2_ = value; }

    // --- Dressing up; the twins start out different
    int getbb() const { return bb_; }
    void setbb(int value) { bb_ = value; }
    int getTouFa() const { return touFa_; }
    void setTouFa(int value) { touFa_ = value; }
    int getYiFu() const { return yiFu_; }
    void setYiFu(int value) { yiFu_ = value; }
    int getShoe() const { return shoe_; }
    void setShoe(int value) { shoe_ = value; }
    int getMaoZi() const { return maoZi_; }
    void setMaoZi(int value) { maoZi_ = value; }
    int getYanJing() const { return yanJing_; }
    void setYanJing(int value) { yanJing_ = value; }
    int getKouShuiJin() const { return kouShuiJin_; }
    void setKouShuiJin(int value) { kouShuiJin_ = value; }
    int getTouFa2() const { return touFa2_; }
    void setTouFa2(int value) { touFa2_ = value; }
    int getYiFu2() const { return yiFu2_; }
    void setYiFu2(int value) { yiFu2_ = value; }
    int getShoe2() const { return shoe2_; }
    void setShoe2(int value) { shoe2_ = value; }
    int getMaoZi2() const { return maoZi2_; }
    void setMaoZi2(int value) { maoZi2_ = value; }
    int getYanJing2() const { return yanJing2_; }
    void setYanJing2(int value) { yanJing2_ = value; }
    int getKouShuiJin2() const { return kouShuiJin2_; }
    void setKouShuiJin2(int value) { kouShuiJin2_ = value; }

    // --- The car
    int getLunTai() const { return lunTai_; }
    void setLunTai(int value) { lunTai_ = value; }
    int getCheShen() const { return cheShen_; }
    void setCheShen(int value) { cheShen_ = value; }
    int getZhuangShi() const { return zhuangShi_; }
    void setZhuangShi(int value) { zhuangShi_ = value; }

    // --- The host
    bool getISAPPQUEST() const { return isAppQuest_; }
    void setISAPPQUEST(bool value) { isAppQuest_ = value; }
    std::vector<std::string> getAppList() const { return appList_; }
    void setAppList(std::vector<std::string> packages) { appList_ = std::move(packages); }

    // The pieces between the delimiters. Empty ones count, except for the last.
    static std::vector<std::string> getStringVector(std::string_view text, std::string_view delimiter);

private:
    bool firstHome_ = false;  // the title screen has been built once
    int xuanZeType_ = 0;      // choice: XUANZE_ONE_BABY or XUANZE_TWINS
    int map_ = 1;             // the step that the avatar stands on
    float mapRoleX_ = 0;      // the avatar's place
    float mapRoleY_ = 0;
    int xiangFa_ = 0;                          // wish: the food that the one baby or the left twin wants
    int xiangFa2_ = 0;                         // the right twin's wish
    int xiangfaLeftisRight_ = FEED_SIDE_NONE;  // the side that is being cooked for
    int shuiGuo_ = 0;                          // fruit: the one chosen for the juice
    int loadCount_ = 0;                        // progress, 0 to 100
    bool level2WanChen_ = false;               // finished
    int caiShu2_ = 0;                          // guess the number: the right answer
    int bb_ = 0;                               // baby: the twin who is being dressed, 1 or 2
    int touFa_ = 1;                            // hair
    int yiFu_ = 1;                             // clothes
    int shoe_ = 1;
    int maoZi_ = 0;       // hat
    int yanJing_ = 0;     // glasses
    int kouShuiJin_ = 0;  // bib
    int touFa2_ = 2;
    int yiFu2_ = 2;
    int shoe2_ = 2;
    int maoZi2_ = 0;
    int yanJing2_ = 0;
    int kouShuiJin2_ = 0;
    int lunTai_ = 1;                    // wheels
    int cheShen_ = 1;                   // body
    int zhuangShi_ = 0;                 // sticker
    bool isAppQuest_ = false;           // all three lists of promoted apps have arrived
    std::vector<std::string> appList_;  // the packages installed on the device
};

}  // namespace babbelwin
