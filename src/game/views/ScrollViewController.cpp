/*
 * Builds the item cells once at Start and decides which of them respond from two stored flags:
 * whether the list is at rest, set by the animation events, and water-only mode, set from outside.
 * Both lead to EnableItems, which reapplies the combined state, so either flag may change before
 * the cells exist. A tap plays a sound, asks the UI manager for the detail view and fills it with
 * the item.
 */
#include "game/views/ScrollViewController.hpp"

#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/Constants.hpp"
#include "game/flow/GameController.hpp"
#include "game/views/PanelItemDetailCR.hpp"
#include "game/views/UIManager.hpp"

namespace {

constexpr int kItemCount = 28;
// A cell that water-only mode shuts stays visible but dark, so the player sees why it does nothing.
constexpr tp::Color kShutTint{0.32f, 0.32f, 0.36f, 0.75f};

}  // namespace

void ScrollViewController::Init(bool enableWatarOnly) {
    set_EnableWatarOnly(enableWatarOnly);
}

void ScrollViewController::set_EnableWatarOnly(bool value) {
    _enableWatarOnly = value;
    EnableItems(_itemsEnabled);
}

void ScrollViewController::Start() {
    BuildCells();
    // Applies whatever was set before the cells existed; by default they start disabled.
    EnableItems(_itemsEnabled);
}

void ScrollViewController::BuildCells() {
    if (_content == nullptr || !CellTemplate) return;
    for (int i = 0; i < kItemCount; ++i) {
        const auto type = static_cast<ItemType>(i);
        Cell cell = CellTemplate(_content->gameObject());
        // Keeps null buttons out of _cells, since EnableItems uses the button unchecked. After a
        // skip, positions in _cells no longer match item numbers, so the listener captures i
        // itself.
        if (cell.button == nullptr) continue;
        cell.button->gameObject().SetName(std::string(EnumName(type)));
        if (cell.picture != nullptr) {
            cell.picture->sprite = Constants::GetItemFileName(type);
            cell.picture->SetNativeSize();
        }
        if (type == ItemType::I_Water) cell.button->gameObject().SetTag(std::string(WaterTag));
        cell.button->onClick.AddListener([this, i] { itemClicked(i); });
        _cells.push_back(cell);
    }
}

void ScrollViewController::EnableItems(bool enable) {
    _itemsEnabled = enable;
    if (_content == nullptr) return;
    for (const Cell& cell : _cells) {
        const bool allowed = cell.button->gameObject().tag() == WaterTag || !_enableWatarOnly;
        cell.button->interactable = enable && allowed;
        // The tint follows the mode alone, so allowed cells don't darken while the list is
        // animating.
        if (cell.picture != nullptr) cell.picture->color = allowed ? tp::Color::White() : kShutTint;
    }
}

void ScrollViewController::itemClicked(int type) {
    SE(SoundType::Button);
    ::UIManager* ui = UIManager();
    if (ui == nullptr) return;
    if (auto* detail = dynamic_cast<PanelItemDetailCR*>(ui->ShowUI(UIType::ItemDetail)))
        detail->updateItemInfo(static_cast<ItemType>(type));
}

void ScrollViewController::OnButtonPushed_RandomTalk() {
    if (GameController* controller = GameController::Instance(scene())) controller->RandomTalk();
}

bool ScrollViewController::HandleAnimationEvent(std::string_view name) {
    // The spelling "Dissapear" is part of the event name compared here; changing it on one side
    // only would leave cells tappable during the exit.
    if (name == "OnAppearAnimationStarted" || name == "OnDissapearAnimationStarted") {
        EnableItems(false);
        return true;
    }
    if (name == "OnAppearAnimationFinished") {
        EnableItems(true);
        return true;
    }
    return false;
}
