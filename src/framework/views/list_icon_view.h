#pragma once

#include <string>
#include <string_view>

#include "framework/views/drop_view.h"

namespace babbelwin {

class QuibListView;

// One choice in an icon list. The list handles its touches.
class QuibListIconView : public QuibDropView {
public:
    // Gives the icon its picture and its size.
    void addFile(std::string_view file);
    // What choosing the icon does.
    virtual void onClick() {}
    // The chosen icon is grey and pulses.
    void onClickEffect(bool selected);

    // From 0, which puts the item back to its default.
    int getIconNum() const { return iconNum_; }
    void setIconNum(int number) { iconNum_ = number; }
    // The kind of item.
    int getIconStyle() const { return iconStyle_; }
    void setIconStyle(int style) { iconStyle_ = style; }
    QuibListView* getListView() const;
    void setListView(QuibListView* list);
    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string_view file) { fileName_ = file; }

private:
    int iconNum_ = 0;
    int iconStyle_ = 0;
    Weak<QuibListView> listView_;
    std::string fileName_;
};

}  // namespace babbelwin
