#pragma once

#include "framework/views/base_view.h"

// pingfen: rating
namespace babbelwin {

// Asks for a rating on every third entry into the map, until one has been promised.
class PingFenManager : public Singleton<PingFenManager> {
public:
    // Counts an entry. True if it has put the prompt up.
    bool check_add_pingfen();

private:
    int entries_ = 0;
};

class PingFenView : public QuibUIView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
};

}  // namespace babbelwin
