#pragma once

#include <vector>

#include "engine/scene/sprite.h"
#include "framework/views/base_view.h"

namespace babbelwin {

// The card album, a popup. A collected card shows its picture and grows when it is tapped; the others
// show their backs. Each card is tagged with its id.
class CollectionView : public QuibBaseView {
protected:
    void onRun() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    std::vector<Node*> collectedCards() const;
    void addSparkles();

    // The large copy of the click node's card, or null.
    Node* enlarged() const;
    void addVeil();
    void enlarge(Sprite& card);
    void shrink(Node& copy, const Node& card);
    void onShrunk();
};

}  // namespace babbelwin
