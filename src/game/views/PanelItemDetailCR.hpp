#pragma once

#include "game/views/UIBase.hpp"

namespace tp {
class Image;
class Text;
}  // namespace tp

// The item detail: the picture, name, description, price and how often the item
// was sent in this loop, with the send and back buttons. It does not test Money or
// EN itself: the send does, and answers with a talk when one is short.
class PanelItemDetailCR : public UIBase {
public:
    tp::Image* ImageItem = nullptr;
    tp::Text* TextName = nullptr;
    tp::Text* TextDetail = nullptr;
    tp::Text* TextPrice = nullptr;
    tp::Text* TextSendCount = nullptr;

    // Fills the view with the item; read afresh each time the view opens.
    void updateItemInfo(ItemType itemType);
    void sendButtonPushed();
    // The speech blip (not the button sound), then the view hides.
    void backButtonPushed();

    ItemType NowItemType() const { return _nowItemType; }

private:
    ItemType _nowItemType = ItemType::I_Water;
};
