// The recovery panel and the demo advertising's card.

#include <memory>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/services/AdCardCR.hpp"
#include "game/views/ButtonRewardRecoverCR.hpp"
#include "game/views/PanelRecoveryCR.hpp"
#include "scene/ViewTemplates.hpp"

namespace {

// The unnamed namespace keeps this helper private to its source file, so another file can have one
// of the same name without a clash at link time.
tp::Text& ButtonLabel(tp::RectTransform& rect, const char* text, const char* key, int size, tp::Color color) {
    return ui::Localize(ui::AddText(rect, text, size, color, tp::TextAnchor::MiddleCenter), key);
}

// "Loading": the label gives way to "Loading..." beside a turning ring of dots;
// the button still takes the tap.
std::shared_ptr<tp::AnimatorController> LoadingLook() {
    // A single key at time 0 gives a constant value. Both clips set the same three alphas, so
    // whichever state is entered decides completely what is visible and nothing is left over from
    // the other.
    auto ready = std::make_shared<tp::AnimationClip>();
    ready->name = "Ready";
    ready->Add(tp::AnimProperty::Alpha, {{0.0f, 1.0f}}, "Label");
    ready->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f}}, "LoadingLabel");
    ready->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f}}, "Spinner");
    auto loading = std::make_shared<tp::AnimationClip>();
    loading->name = "Loading";
    // Without the loop the ring would stop after one turn of 1.2 seconds.
    loading->loop = true;
    loading->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f}}, "Label");
    loading->Add(tp::AnimProperty::Alpha, {{0.0f, 1.0f}}, "LoadingLabel");
    loading->Add(tp::AnimProperty::Alpha, {{0.0f, 1.0f}}, "Spinner");
    // A full turn ends at the angle it began with, so the restart cannot be seen.
    loading->Add(tp::AnimProperty::RotationZ, {{0.0f, 0.0f}, {1.2f, -360.0f}}, "Spinner");
    auto controller = std::make_shared<tp::AnimatorController>();
    // "Loading" names both a parameter and a state. AddTransition takes the state, When takes the
    // parameter.
    controller->AddBool("Loading");
    controller->AddState("Ready", ready).AddState("Loading", loading);
    controller->defaultState = "Ready";
    // The pair mirrors itself: the flag being set leads to "Loading", and its being cleared leads
    // back, so the look follows the flag and needs no other call.
    controller->AddTransition("Ready", "Loading").When("Loading");
    controller->AddTransition("Loading", "Ready").When("Loading", tp::ConditionMode::IfNot);
    return controller;
}

}  // namespace

// The rows leave gaps down the panel: the message ends at 144, the first button covers 168 to 228
// and the second 244 to 294, of a height of 320.
UIBase& BuildRecovery(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root = ui::Centred(parent, "Recovery", {0.5f, 0.5f}, {300.0f, 320.0f}, {0.0f, 120.0f});
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<PanelRecoveryCR>();
    view.UIType = UIType::Recovery;
    view.SafeArea = true;
    ui::AddImage(ui::Fill(go, "Panel"), art.Pick("Images/UI/PanelRecovery", "Images/UI/PanelSmall"),
                 tp::Color::White());
    ui::Localize(ui::AddText(ui::At(go, "Title", 10.0f, 16.0f, 280.0f, 32.0f), "He Has Collapsed",
                             ui::style::Large, ui::style::Rust, tp::TextAnchor::MiddleCenter),
                 "Recovery_Title");
    ui::Localize(ui::AddText(ui::At(go, "Message", 20.0f, 60.0f, 260.0f, 84.0f), "He can no longer move.",
                             ui::style::Body, ui::style::PaperInk, tp::TextAnchor::MiddleCenter),
                 "Recovery_Message");

    tp::Button& reward = ui::AddButton(ui::At(go, "ButtonRecoveryReward", 30.0f, 168.0f, 240.0f, 60.0f),
                                       art.Pick("Images/UI/ButtonWidePrimary", "Images/UI/ButtonPrimary"));
    // The children made on this object must be called "Label", "LoadingLabel" and "Spinner", since
    // the clips of LoadingLook address them by those names from the animator placed here.
    tp::GameObject& rewardObject = reward.gameObject();
    ButtonLabel(ui::Fill(rewardObject, "Label", 8.0f), "Save Him (Restore HP)", "Recovery_Reward",
                ui::style::Body, ui::style::Ink);
    ButtonLabel(ui::At(rewardObject, "LoadingLabel", 44.0f, 8.0f, 180.0f, 40.0f), "Loading...",
                "Recovery_Loading", ui::style::Body, ui::style::Ink);
    // Centred, so it turns about its middle.
    ui::AddImage(ui::Centred(rewardObject, "Spinner", {0.0f, 0.5f}, {28.0f, 28.0f}, {34.0f, 2.0f}),
                 art.Pick("Images/UI/Spinner"), tp::Color::White());
    auto& look = rewardObject.AddComponent<ButtonRewardRecoverCR>();
    look.Button = &reward;
    // The button has an animator of its own, separate from the one that shows and hides the panel,
    // so the loading look can change while the panel is open or moving.
    look.Animator = &rewardObject.AddComponent<tp::Animator>();
    look.Animator->SetController(LoadingLook());
    // The tap goes to the panel's view; the component on the button is given only the button and
    // its animator.
    reward.onClick.AddListener([&view] { view.OnButtonPushed_Reward(); });

    tp::Button& giveUp =
        ui::AddButton(ui::At(go, "ButtonGameOver", 30.0f, 244.0f, 240.0f, 50.0f),
                      art.Pick("Images/UI/ButtonWideSecondary", "Images/UI/ButtonSecondary"));
    ButtonLabel(ui::Fill(giveUp.gameObject(), "Label", 6.0f), "Give Up", "Recovery_GameOver", ui::style::Body,
                ui::style::Ink);
    giveUp.onClick.AddListener([&view] { view.OnButtonPushed_GameOver(); });

    tp::ViewAnimationDef def;
    // The panel grows from 0.8, 240 of its 300 width, to full size in 0.3 seconds.
    def.hiddenScale = 0.8f;
    def.appearSeconds = 0.3f;
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}

// Unlike the views, the card takes the scene instead of a parent, gets no UIType and no animator,
// and is shown or hidden by its object's active flag.
AdCardCR& BuildAdCard(tp::Scene& scene, const ui::ArtBook& art) {
    // A canvas of its own lets the sorting order lift the card alone, without touching the order
    // of the views.
    tp::Canvas& canvas = tp::CreateCanvas(scene, "AdCanvas");
    canvas.sortingOrder = 100;  // over every view and bubble
    tp::RectTransform& root = ui::Fill(canvas.gameObject(), "AdCard");
    tp::GameObject& go = root.gameObject();
    auto& card = go.AddComponent<AdCardCR>();
    // The button is on the root, which fills the canvas, so a tap anywhere on the card counts and
    // the "Tap to close" line is just a text.
    tp::Button& tap = ui::AddButton(root, art.Pick("Images/UI/AdCard", "Images/UI/Panel"));
    tap.onClick.AddListener([&card] { card.OnButtonPushed(); });
    ui::Localize(ui::AddText(ui::At(go, "Title", 60.0f, 150.0f, 240.0f, 40.0f), "Advertisement",
                             ui::style::Large, ui::style::Rust, tp::TextAnchor::MiddleCenter),
                 "AdCard_Title");
    ui::Localize(ui::AddText(ui::At(go, "Message", 56.0f, 388.0f, 248.0f, 96.0f),
                             "This card stands in for an advertisement.", ui::style::Body,
                             ui::style::PaperInk, tp::TextAnchor::MiddleCenter),
                 "AdCard_Message");
    ui::Localize(ui::AddText(ui::At(go, "Close", 40.0f, 560.0f, 280.0f, 30.0f), "Tap to close",
                             ui::style::Body, ui::style::Ink, tp::TextAnchor::MiddleCenter),
                 "AdCard_Close");
    // Switched off last, once all children are in place. The card stays unseen until its object is
    // made active, and nothing has to be built at that moment.
    go.SetActive(false);
    return card;
}
