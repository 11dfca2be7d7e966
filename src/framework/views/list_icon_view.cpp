#include "framework/views/list_icon_view.h"

#include "framework/motions.h"
#include "framework/views/list_view.h"

namespace babbelwin {
namespace {

constexpr std::string_view kPictureName = "icon";
constexpr float kRoomAroundPicture = 1.28F;
constexpr float kChosenPulseScale = 0.9F;

}  // namespace

void QuibListIconView::addFile(std::string_view file) {
    setFileName(file);
    Sprite& picture = add(create<Sprite>(file));
    picture.setName(kPictureName);
    setAnchor(kMiddleAnchor);
    setSize(picture.size() * kRoomAroundPicture);
    picture.setPosition(size().middle());
}

void QuibListIconView::onClickEffect(bool selected) {
    Node& picture = part(kPictureName);
    picture.setTint(selected ? kGray : kWhite);
    picture.stopActions();
    if (selected) {
        picture.run(pulse(kChosenPulseScale));
    } else {
        picture.setScale(1);
    }
}

QuibListView* QuibListIconView::getListView() const {
    return listView_.get();
}

void QuibListIconView::setListView(QuibListView* list) {
    listView_ = list;
}

}  // namespace babbelwin
