#pragma once

#include "framework/views/base_view.h"

// The scene's three plain layers. From the bottom up the five are: background, main, buttons, popups,
// effects.
namespace babbelwin {

// The name of the exit dialog (tuichu: exit) among the scene's children.
inline constexpr std::string_view kExitDialogName = "tuichu_view";

// Answers the back key.
class QuibBgLayer : public Layer, public Singleton<QuibBgLayer> {
protected:
    void onKeyReleased(Key key) override;
};

// Holds the current screen's view.
class QuibMainLayer : public Layer, public Singleton<QuibMainLayer> {
public:
    void addUINode(const Ref<Node>& view);
    // Null between two screens.
    Node* getUINode() const { return view_.get(); }
    void setUINode(Node* view) { view_ = view; }

    // The current view if it is a T, else null.
    template <class T>
    static T* currentView() {
        return dynamic_cast<T*>(getInstance().getUINode());
    }

private:
    Weak<Node> view_;
};

// Holds popups.
class QuibUiLayer : public QuibBaseView, public Singleton<QuibUiLayer> {};

}  // namespace babbelwin
