#pragma once

#include "engine/object/Object.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "game/core/IUpdatable.hpp"
#include "game/views/UIBase.hpp"

namespace tp {
class GameObject;
}
class DataManager;

// The banner that tells the player, once, that progress is not being saved. It
// says why in the game's words, stays a few seconds and hides itself (or at a tap).
class TextNotSavedCR : public UIBase {
public:
    tp::GameObject* LabelCannotWrite = nullptr;  // "the machine cannot write its log"
    tp::GameObject* LabelInUse = nullptr;        // "the machine is running elsewhere"

    // Shows the label of the reason.
    void Init(tp::PrefsStore::SaveTrouble trouble);
    void OnButtonPushed();
    bool Dismissed() const { return _dismissed; }

protected:
    bool HandleAnimationEvent(std::string_view name) override;

private:
    bool _dismissed = false;
};

// Watches the save data and shows TextNotSaved the first time saving stops working
// (at the start or at any later save), as soon as views can be shown. Once a
// session; a notice swept away by the start's or a panel's reset of the views
// before the player could read it is shown again.
class NotSavedNoticeCR : public CommonBase, public IUpdatable {
public:
    ::DataManager* Data = nullptr;  // set when the scene is assembled
    float SecondsToRead = 2.0f;     // on screen this long (or tapped), the player has been told

    void OnUpdate(float delta_time) override;
    bool Told() const { return _told; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    tp::Weak<TextNotSavedCR> _view;
    float _onScreen = 0.0f;
    bool _told = false;
};
