/*
 * Copies one item's constants and its stored send count into the widgets, then acts on that item.
 * updateItemInfo has to run before the view is used, since the send button passes on the item it
 * remembered.
 */
#include "game/views/PanelItemDetailCR.hpp"

#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constants.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/flow/GameController.hpp"
#include "game/save/DataManager.hpp"

void PanelItemDetailCR::updateItemInfo(ItemType itemType) {
    if (ImageItem != nullptr) {
        ImageItem->sprite = Constants::GetItemFileName(itemType);
        // Sized after the sprite is set, because the native size is that of the current picture.
        ImageItem->SetNativeSize();
    }
    if (TextName != nullptr) TextName->text = Constants::getItemName(itemType);
    if (TextDetail != nullptr) TextDetail->text = Constants::getItemDetail(itemType);
    if (TextPrice != nullptr) TextPrice->text = std::to_string(Constants::getItemPrice(itemType));
    _nowItemType = itemType;
    if (TextSendCount != nullptr) {
        const DataManager* data = Param().DataManager;
        // Without a store the count reads 0.
        TextSendCount->text = std::to_string(data != nullptr ? data->GetItemCount(itemType) : 0);
    }
}

void PanelItemDetailCR::sendButtonPushed() {
    if (GameController* controller = GameController::Instance(scene())) controller->eventStart(_nowItemType);
}

void PanelItemDetailCR::backButtonPushed() {
    SE(SoundType::Text);
    set_Show(false);
}
