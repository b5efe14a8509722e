// The tap-to-start prompt and the fast-forward mark.

#include <memory>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TapTarget.hpp"
#include "game/views/TextTapToStartCR.hpp"
#include "game/views/UIBase.hpp"
#include "scene/ViewTemplates.hpp"

// Builds the start prompt as a full-size root holding one text child. The order matters: the
// controller is made first, its clip is swapped, and only then does CreateViewAnimator receive it.
UIBase& BuildTapToStart(tp::GameObject& parent, const ui::ArtBook& /*art*/) {
    tp::RectTransform& root = ui::Fill(parent, "TapToStart");
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<TextTapToStartCR>();
    go.AddComponent<tp::TapTarget>();
    view.UIType = UIType::TapToStart;
    view.SafeArea = true;
    tp::RectTransform& label = ui::Centred(go, "Label", {0.5f, 0.2f}, {300.0f, 40.0f});
    ui::Localize(ui::AddText(label, "Tap to Start", 22, ui::style::Ink, tp::TextAnchor::MiddleCenter),
                 "TapToStart");

    tp::ViewAnimationDef def;
    def.hiddenScale = 1.0f;  // fades in and out in place
    def.appearSeconds = 0.4f;
    auto controller = tp::CreateShowController(def);
    // While it waits, the prompt breathes.
    auto blink = std::make_shared<tp::AnimationClip>();
    blink->name = "Blink";
    blink->loop = true;
    // Alpha goes from 1 down to 0.3 at 0.8 s and back to 1 at 1.6 s. Equal first and last values
    // let the loop restart without a jump. The track is addressed to "Label", so it must match the
    // name given to the text child above.
    blink->Add(tp::AnimProperty::Alpha,
               {{0.0f, 1.0f, tp::Ease::InOut}, {0.8f, 0.3f, tp::Ease::InOut}, {1.6f, 1.0f}}, "Label");
    // FindState's result is used directly as an index, so the controller must have a state named
    // "Shown".
    controller->states[static_cast<size_t>(controller->FindState("Shown"))].clip = blink;
    view.SetAnimator(&tp::CreateViewAnimator(go, controller));
    return view;
}

// Unlike the prompt, this view gets no TapTarget here and keeps the standard clips, so the
// definition goes straight to CreateViewAnimator without a controller being edited first.
UIBase& BuildFFMark(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root = ui::AtRight(parent, "FF", 10.0f, 146.0f, 56.0f, 32.0f);
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<UIBase>();
    view.UIType = UIType::FF;
    view.SafeArea = true;
    ui::AddImage(ui::Fill(go, "Panel"), art.Pick("Images/UI/PanelSmall", "Images/UI/Panel"),
                 tp::Color::White());
    ui::AddImage(ui::Centred(go, "Mark", {0.5f, 0.5f}, {26.0f, 26.0f}), art.Pick("Images/UI/FF"),
                 ui::style::Rust);
    tp::ViewAnimationDef def;
    def.appearSeconds = 0.15f;
    def.disappearSeconds = 0.15f;
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}
