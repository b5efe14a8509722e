/*
 * Rebuilds the list of endings from the save data on every enable and lets unlocked rows be
 * replayed. Rows are created in enum order and kept in Buttons in that order, so a row's index is
 * also its ending; the later interactable pass relies on this. Each row starts without taps, and
 * the view's animation events switch the unlocked ones on once the panel has appeared and off
 * again when it starts to leave. A tap goes to EndingSceneController, marked as a replay.
 */
#include "game/ending/PanelEndingListCR.hpp"

#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/ending/ButtonEndingListCR.hpp"
#include "game/ending/EndingSceneController.hpp"
#include "game/flow/GameController.hpp"  // upward: the list's back button returns to the main screen
#include "game/save/DataManager.hpp"     // sideways: the rows show which endings are unlocked
#include "game/views/SoundCR.hpp"        // sideways: the back button starts the music again
#include "game/views/UIManager.hpp"      // sideways: the panel shows and hides views

namespace {

// White with no opacity: the thanks text is hidden by colour alone and its object stays active.
constexpr tp::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

void SetAlpha(tp::Graphic* graphic, float alpha) {
    if (graphic != nullptr) graphic->color.a = alpha;
}

}  // namespace

void PanelEndingListCR::OnEnable() {
    Init();
}

// Must run before rows are made again. Clearing the vector drops pointers to destroyed rows and
// puts the next row back at index 0; otherwise indexes would no longer match endings.
void PanelEndingListCR::ClearButtons() {
    for (auto it = Buttons.rbegin(); it != Buttons.rend(); ++it)
        if (*it != nullptr) scene().DestroyImmediate((*it)->gameObject());
    Buttons.clear();
}

void PanelEndingListCR::Init() {
    ClearButtons();
    const MainSceneParam* param = FindParam();
    const DataManager* data = param != nullptr ? param->DataManager : nullptr;
    int unlocked = 0;
    for (int j = 0; j < static_cast<int>(EndingType::ED_Count); ++j)
        if (data != nullptr && data->GetEndingIsUnLocked(static_cast<EndingType>(j))) ++unlocked;
    // The 9 here and in the two tests below has to agree with ED_Count, which bounds the counting
    // loop.
    if (_TextUnlockCount != nullptr) _TextUnlockCount->text = std::to_string(unlocked) + "/9";
    if (_TextThanks != nullptr) _TextThanks->color = unlocked == 9 ? tp::Color::White() : kClear;
    SetAlpha(_ThanksBacking, unlocked == 9 ? 1.0f : 0.0f);
    // The count and the thanks are already up to date at this point; only the rows need a parent
    // and a template.
    if (_content == nullptr || !RowTemplate) return;

    for (int j = 0; j < static_cast<int>(EndingType::ED_Count); ++j) {
        const auto type = static_cast<EndingType>(j);
        ButtonEndingListCR& row = RowTemplate(_content->gameObject());
        row.gameObject().SetName("Ending_" + EnumNameOrNumber(type));
        Buttons.push_back(&row);
        const bool open = data != nullptr && data->GetEndingIsUnLocked(type);
        if (open) {
            if (row.TextNo != nullptr) row.TextNo->text = "Ending No." + std::to_string(j + 1);
            if (row.TextTitle != nullptr) row.TextTitle->text = data->GetEndingTitle(type);
            SetAlpha(row.ImageDisable, 0.0f);
            // The type is captured by value because the loop variable is gone by the time of the
            // tap. The listener also holds this panel's pointer, so a row must not outlive the
            // panel.
            if (row.Button != nullptr) row.Button->onClick.AddListener([this, type] { itemClicked(type); });
        } else {
            SetAlpha(row.TextNo, 0.0f);
            SetAlpha(row.TextTitle, 0.0f);
            if (row.ImageDisable != nullptr) row.ImageDisable->color = tp::Color::White();
        }
        // A covered row takes no tap at all, so nothing points at it.
        if (row.Button != nullptr) row.Button->interactable = false;
    }
}

// Reads the unlock state again, so passing true never opens a locked row. Without save data all
// rows stay off.
void PanelEndingListCR::SetRowsInteractable(bool interactable) {
    const MainSceneParam* param = FindParam();
    const DataManager* data = param != nullptr ? param->DataManager : nullptr;
    for (size_t j = 0; j < Buttons.size(); ++j) {
        ButtonEndingListCR* row = Buttons[j];
        if (row == nullptr || row->Button == nullptr) continue;
        const bool open = data != nullptr && data->GetEndingIsUnLocked(static_cast<EndingType>(j));
        row->Button->interactable = interactable && open;
    }
}

void PanelEndingListCR::itemClicked(EndingType type) {
    tp::Log::Info(EnumNameOrNumber(type));
    const MainSceneParam* param = FindParam();
    // The true marks a start from the ending list, which makes the final tap return there instead
    // of recording the ending.
    if (param != nullptr && param->EndingSceneController != nullptr)
        param->EndingSceneController->StartEnding(type, true);
}

void PanelEndingListCR::OnAppearAnimationStarted() {
    SetRowsInteractable(false);
}

void PanelEndingListCR::OnAppearAnmationFinished() {
    SetRowsInteractable(true);
}

void PanelEndingListCR::OnDissapearAnimationStarted() {
    SetRowsInteractable(false);
}

void PanelEndingListCR::OnResetVerticalPos() {
    // 1 is the top of the scroll range. With the flag cleared the list keeps the position the
    // player left.
    if (_resetVerticalPos && ScrollRect != nullptr) ScrollRect->SetVerticalNormalizedPosition(1.0f);
}

void PanelEndingListCR::OnButtonPushed_Back() {
    SE(SoundType::Button);
    set_Show(false);
    if (SoundCR* sound = SoundCR::Instance(scene())) sound->PlayBGM(SoundType::BGM1, 0);
    if (tp::Camera* camera = tp::Camera::Main(scene())) {
        // Brings the camera back to the origin in x and y, away from any ending picture, and keeps
        // its depth.
        const tp::Vec3 at = camera->transform().position();
        camera->transform().SetPosition({0.0f, 0.0f, at.z});
    }
    if (GameController* controller = GameController::Instance(scene())) controller->ShowMainUIs();
}

bool PanelEndingListCR::HandleAnimationEvent(std::string_view name) {
    if (name == "OnAppearAnimationStarted") {
        OnAppearAnimationStarted();
        // Scrolling happens as the panel starts to appear, so the jump to the top isn't seen on a
        // finished list.
        OnResetVerticalPos();
        return true;
    }
    // Both spellings are accepted; dropping the one the animation sends would leave every row
    // without taps.
    if (name == "OnAppearAnmationFinished" || name == "OnAppearAnimationFinished") {
        OnAppearAnmationFinished();
        return true;
    }
    if (name == "OnDissapearAnimationStarted") {
        OnDissapearAnimationStarted();
        return true;
    }
    return false;
}
