// The title card, the skip button, the menu and reward buttons, the banners of a
// send (the item in transit, the disturbance of a combination) and the notice that
// progress is not being saved.

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/ButtonSkipCR.hpp"
#include "game/views/ButtonMenuOpenCR.hpp"
#include "game/views/ButtonRewardCR.hpp"
#include "game/views/TextNotSavedCR.hpp"
#include "game/views/TitleCR.hpp"
#include "scene/ViewTemplates.hpp"

namespace {

// While the view is shown, `clip` plays in a loop.
std::shared_ptr<tp::AnimatorController> LoopWhileShown(const tp::ViewAnimationDef& def,
                                                       std::shared_ptr<tp::AnimationClip> clip) {
    // The show controller supplies the states and timing set by def, and this helper adds just the
    // clip for the time between appearing and hiding.
    auto controller = tp::CreateShowController(def);
    // The flag is written through the shared pointer, so the caller's own clip changes too; a
    // caller need not set it first.
    clip->loop = true;
    // The index is used as it comes, so the controller must have a state called exactly "Shown".
    // If that state is ever renamed, change the text here with it.
    controller->states[static_cast<size_t>(controller->FindState("Shown"))].clip = std::move(clip);
    return controller;
}

// Drops in from above, then stays for `hold` seconds; the view hides itself when the clip ends.
std::shared_ptr<tp::AnimationClip> SlideAndHold(float hold) {
    auto clip = std::make_shared<tp::AnimationClip>();
    clip->name = "Appear";
    // Scale is pinned at 1 for the whole clip, leaving the entry to the offset and the fade. The
    // three tracks end together at 0.3 + hold, which is 6.3 seconds for a hold of 6.
    clip->Add(tp::AnimProperty::Scale, {{0.0f, 1.0f}, {0.3f + hold, 1.0f}});
    // Y counts upward here, so 24 starts the view above its place. The repeated zero at the end
    // does no moving; it stretches the track over the hold.
    clip->Add(tp::AnimProperty::OffsetY, {{0.0f, 24.0f, tp::Ease::Out}, {0.3f, 0.0f}, {0.3f + hold, 0.0f}});
    // The fade is complete at 0.25, a little before the drop ends at 0.3, so the view is fully
    // opaque when it settles.
    clip->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f, tp::Ease::Out}, {0.25f, 1.0f}, {0.3f + hold, 1.0f}});
    return clip;
}

// A label over the button's picture.
tp::Text& ButtonLabel(tp::RectTransform& rect, const char* text, const char* key, int size, tp::Color color) {
    // The text is made first with its designed wording and then tied to the key. The reference
    // passed back is the one Localize returns, so a caller can go on adjusting the label.
    return ui::Localize(ui::AddText(rect, text, size, color, tp::TextAnchor::MiddleCenter), key);
}

}  // namespace

// Builds the card 150 above the middle of the parent. Like the other builders of views, it makes
// the root, puts the view component on it, adds the children and hands over the animator last. The
// returned reference is to the component on the root object, so it must not be used after that
// object is gone.
UIBase& BuildTitle(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root = ui::Centred(parent, "Title", {0.5f, 0.5f}, {320.0f, 200.0f}, {0.0f, 150.0f});
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<TitleCR>();
    view.UIType = UIType::Title;
    view.SafeArea = true;
    ui::AddImage(ui::Fill(go, "Card"), art.Pick("Images/UI/TitleCard", "Images/UI/Panel"),
                 tp::Color::White());
    ui::Localize(ui::AddText(ui::At(go, "TitleMain", 10.0f, 80.0f, 300.0f, 60.0f), "Time Parcel", 30,
                             ui::style::PaperInk, tp::TextAnchor::MiddleCenter),
                 "Title_Main");
    // The subtitle stands on the scene below the band: light, with a dark shadow to keep it legible.
    tp::Color shadow = ui::style::PaperInk;
    // shadow is a copy, so lowering its alpha leaves the shared style colour as it was.
    shadow.a = 0.85f;
    // The shadow is made before the light copy because it has to lie beneath it. It sits 1.5
    // further right and 1.5 further down (11.5 against 10, 157.5 against 156), and both use the
    // same key so that a translation changes them together.
    ui::Localize(
        ui::AddText(ui::At(go, "TitleSubShadow", 11.5f, 157.5f, 300.0f, 26.0f), "A parcel for the future.",
                    ui::style::Body, shadow, tp::TextAnchor::MiddleCenter),
        "Title_Sub");
    ui::Localize(ui::AddText(ui::At(go, "TitleSub", 10.0f, 156.0f, 300.0f, 26.0f), "A parcel for the future.",
                             ui::style::Body, ui::style::Ink, tp::TextAnchor::MiddleCenter),
                 "Title_Sub");

    // Grows in, then holds long enough to read before the card hides itself.
    auto appear = std::make_shared<tp::AnimationClip>();
    appear->name = "Appear";
    // Full size is reached at 0.6 and kept until 2.6, which gives two seconds of reading time. To
    // lengthen the hold, move the last key of both tracks.
    appear->Add(tp::AnimProperty::Scale, {{0.0f, 0.85f, tp::Ease::Out}, {0.6f, 1.0f}, {2.6f, 1.0f}});
    appear->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f, tp::Ease::Out}, {0.5f, 1.0f}, {2.6f, 1.0f}});
    tp::ViewAnimationDef def;
    def.appearClip = appear;
    // This is plain text that the compiler does not check, so keep its capitals exactly as
    // written.
    def.appearFinished = "OnAppearAnimationFInished";
    def.disappearSeconds = 0.5f;
    // The hidden card is slightly larger than the shown one: 320 wide becomes 336. It therefore
    // fades outward, whereas the clip above brings it in from 0.85.
    def.hiddenScale = 1.05f;
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}

// The button sits on the root itself, so the full 96 by 44 area takes the tap. The label ends at
// 64, which leaves 32 at the right for the mark in the picture.
UIBase& BuildButtonSkip(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root = ui::AtRight(parent, "ButtonSkip", 10.0f, 186.0f, 96.0f, 44.0f);
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<ButtonSkipCR>();
    view.UIType = UIType::ButtonSkip;
    view.SafeArea = true;
    tp::Button& button = ui::AddButton(root, art.Pick("Images/UI/ButtonSkip", "Images/UI/Button"));
    // Capturing view by reference is valid after this function returns, because it refers to the
    // component and not to a local object. The component and the button share one game object, so
    // neither is left without the other. The same holds for the other listeners that capture a
    // view.
    button.onClick.AddListener([&view] { view.OnButtonPushed(); });
    // The word at the left; the picture draws the ">>" at the right.
    ButtonLabel(ui::At(go, "Label", 2.0f, 0.0f, 62.0f, 38.0f), "Skip", "Skip_Button", 14, ui::style::Ink);
    tp::ViewAnimationDef def;
    def.hiddenScale = 0.8f;
    // The shift points right, towards the edge the button is placed from.
    def.hiddenOffset = {24.0f, 0.0f};
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}

// This view needs no class of its own: a plain UIBase with the right UIType is enough, since the
// banner only shows, pulses and hides. Its centre is 272 below the top and it is 56 high, so it
// covers 244 to 300 and stays below the skip button, which ends at 230.
UIBase& BuildTextTransport(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root =
        ui::Centred(parent, "TextTransport", {0.5f, 1.0f}, {300.0f, 56.0f}, {0.0f, -272.0f});
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<UIBase>();
    view.UIType = UIType::TextTransport;
    view.SafeArea = true;
    ui::AddImage(ui::Fill(go, "Banner"), art.Pick("Images/UI/BannerTransport", "Images/UI/Panel"),
                 tp::Color::White());
    ui::Localize(ui::AddText(ui::Fill(go, "Label"), "Sending through time...", ui::style::Body + 1,
                             ui::style::Glow, tp::TextAnchor::MiddleCenter),
                 "Transport_Message");
    // The message pulses like a signal while the item is on its way.
    auto pulse = std::make_shared<tp::AnimationClip>();
    pulse->name = "Pulse";
    // The track finds its target by the child's name, so "Label" must match the name given above.
    // Only the words pulse and the banner stays steady. The first and last keys are both 1, so the
    // loop restarts after 1.2 seconds without a jump.
    pulse->Add(tp::AnimProperty::Alpha,
               {{0.0f, 1.0f, tp::Ease::InOut}, {0.6f, 0.45f, tp::Ease::InOut}, {1.2f, 1.0f}}, "Label");
    tp::ViewAnimationDef def;
    // With a hidden scale of 1 the banner does not change size; it comes and goes with a shift of
    // 12 upward.
    def.hiddenScale = 1.0f;
    def.hiddenOffset = {0.0f, 12.0f};
    view.SetAnimator(&tp::CreateViewAnimator(go, LoopWhileShown(def, pulse)));
    return view;
}

// The whole banner is a button, and its two messages occupy the same rectangle. They must not be
// visible together, so the view is given both objects to choose between.
UIBase& BuildTextNotSaved(tp::GameObject& parent, const ui::ArtBook& art) {
    // Between the money and the skip button, above the bubbles: it covers nothing the
    // player must reach while it shows.
    tp::RectTransform& root =
        ui::Centred(parent, "TextNotSaved", {0.5f, 1.0f}, {340.0f, 52.0f}, {0.0f, -162.0f});
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<TextNotSavedCR>();
    view.UIType = UIType::TextNotSaved;
    view.SafeArea = true;
    tp::Button& button = ui::AddButton(root, art.Pick("Images/UI/BannerNotSaved", "Images/UI/Panel"));
    button.onClick.AddListener([&view] { view.OnButtonPushed(); });
    // Both messages go through this helper so that their place and style cannot drift apart. It
    // returns the game object instead of the text, as the view's fields switch whole objects. The
    // box runs from 54 to 320 of the 340 width, leaving more room at the left than at the right.
    auto label = [&](const char* name, const char* designed, const char* key) {
        tp::Text& text = ui::AddText(ui::At(go, name, 54.0f, 5.0f, 266.0f, 36.0f), designed, ui::style::Small,
                                     ui::style::Amber, tp::TextAnchor::MiddleCenter);
        ui::Localize(text, key);
        return &text.gameObject();
    };
    view.LabelCannotWrite =
        label("LabelCannotWrite", "PROGRESS IS NOT BEING SAVED\nThe machine cannot write its log",
              "NotSaved_Message");
    view.LabelInUse = label("LabelInUse", "PROGRESS IS NOT BEING SAVED\nThe machine is running elsewhere",
                            "NotSavedInUse_Message");
    tp::ViewAnimationDef def;
    // The notice lasts 6.3 seconds: 0.3 to drop in and 6 to be read.
    def.appearClip = SlideAndHold(6.0f);
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}

UIBase& BuildTextError(tp::GameObject& parent, const ui::ArtBook& art) {
    // Over the whole screen, safe area or not: the picture itself is disturbed.
    tp::RectTransform& root = ui::Fill(parent, "TextError");
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<UIBase>();
    view.UIType = UIType::TextError;
    view.SafeArea = false;
    // A little larger than the screen, so the jitter never shows an edge.
    ui::AddImage(ui::Fill(go, "Noise", -12.0f), art.Pick("Images/UI/Noise"), tp::Color{1, 1, 1, 0.7f});
    // The label is a child of the banner, so the tracks that shake "Banner" carry the words along
    // with the picture.
    tp::RectTransform& banner = ui::Centred(go, "Banner", {0.5f, 0.5f}, {320.0f, 72.0f}, {0.0f, 40.0f});
    ui::AddImage(banner, art.Pick("Images/UI/BannerError", "Images/UI/Panel"), tp::Color::White());
    ui::Localize(ui::AddText(ui::At(banner.gameObject(), "Label", 10.0f, 15.0f, 300.0f, 42.0f),
                             "ERROR\nTime distortion detected", ui::style::Body, ui::style::Amber,
                             tp::TextAnchor::MiddleCenter),
                 "Error_Message");

    // Flicker and shake in uneven steps, as a broken signal does.
    auto glitch = std::make_shared<tp::AnimationClip>();
    glitch->name = "Glitch";
    // A step holds its value until the next key: at 0.2 seconds the noise is at 0.85, and at 0.26
    // it drops to 0.5. Start and end are both 0.7, the alpha the image was given, so the loop has
    // no visible seam.
    glitch->Add(tp::AnimProperty::Alpha,
                {{0.0f, 0.7f, tp::Ease::Step},
                 {0.08f, 0.4f, tp::Ease::Step},
                 {0.14f, 0.85f, tp::Ease::Step},
                 {0.26f, 0.5f, tp::Ease::Step},
                 {0.34f, 0.75f, tp::Ease::Step},
                 {0.5f, 0.45f, tp::Ease::Step},
                 {0.6f, 0.7f}},
                "Noise");
    // Keep these shifts under 12, the margin by which the noise overhangs each side. The widest
    // here is 8, which leaves 4 to spare.
    glitch->Add(tp::AnimProperty::OffsetX,
                {{0.0f, 0.0f, tp::Ease::Step},
                 {0.1f, -7.0f, tp::Ease::Step},
                 {0.18f, 5.0f, tp::Ease::Step},
                 {0.3f, -3.0f, tp::Ease::Step},
                 {0.42f, 8.0f, tp::Ease::Step},
                 {0.52f, 0.0f, tp::Ease::Step},
                 {0.6f, 0.0f}},
                "Noise");
    // The vertical jumps fall at other moments than the horizontal ones, so the two never move in
    // one diagonal step.
    glitch->Add(tp::AnimProperty::OffsetY,
                {{0.0f, 0.0f, tp::Ease::Step},
                 {0.22f, 6.0f, tp::Ease::Step},
                 {0.38f, -4.0f, tp::Ease::Step},
                 {0.6f, 0.0f}},
                "Noise");
    // The banner shakes in two short bursts and rests between 0.2 and 0.44, which keeps the words
    // readable.
    glitch->Add(tp::AnimProperty::OffsetX,
                {{0.0f, 0.0f, tp::Ease::Step},
                 {0.12f, 4.0f, tp::Ease::Step},
                 {0.16f, -3.0f, tp::Ease::Step},
                 {0.2f, 0.0f, tp::Ease::Step},
                 {0.44f, -5.0f, tp::Ease::Step},
                 {0.48f, 2.0f, tp::Ease::Step},
                 {0.52f, 0.0f, tp::Ease::Step},
                 {0.6f, 0.0f}},
                "Banner");
    tp::ViewAnimationDef def;
    // No change of size: the noise has to cover the screen during the fades as well.
    def.hiddenScale = 1.0f;
    def.appearSeconds = 0.15f;
    def.disappearSeconds = 0.25f;
    view.SetAnimator(&tp::CreateViewAnimator(go, LoopWhileShown(def, glitch)));
    return view;
}

// The view is on the root and the button on a child that fills it, so the picture can be handled
// apart from the object the view animator works on.
UIBase& BuildMenuOpen(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root = ui::At(parent, "MenuOpen", 10.0f, 106.0f, 52.0f, 52.0f);
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<ButtonMenuOpenCR>();
    view.UIType = UIType::MenuOpen;
    view.SafeArea = true;
    tp::Button& button =
        ui::AddButton(ui::Fill(go, "ButtonMenuOpen"), art.Pick("Images/UI/ButtonMenu", "Images/UI/Button"));
    button.onClick.AddListener([&view] { view.OnButtonPushed(); });
    tp::ViewAnimationDef def;
    def.hiddenScale = 0.6f;
    // The game sets the endless look and the nudge; the button's picture stays the same for both.
    auto controller = tp::CreateShowController(def);
    // No transition added here reads these two, which is why the look does not change. The names
    // are matched as text, so keep the spelling as it stands.
    controller->AddBool("Endless").AddTrigger("ApealTrigger");
    view.SetAnimator(&tp::CreateViewAnimator(go, controller));
    return view;
}

UIBase& BuildButtonReward(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root = ui::At(parent, "ButtonRewardView", 10.0f, 166.0f, 64.0f, 64.0f);
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<ButtonRewardCR>();
    view.UIType = UIType::ButtonReward;
    view.SafeArea = true;
    // The field must be set before the next statement, which reaches the button through it.
    view.Button =
        &ui::AddButton(ui::Fill(go, "ButtonReward"), art.Pick("Images/UI/ButtonReward", "Images/UI/Button"));
    view.Button->onClick.AddListener([&view] { view.OnButtonPushed(); });
    // It breathes, so the player notices the offer.
    auto pulse = std::make_shared<tp::AnimationClip>();
    pulse->name = "Pulse";
    // The pulse scales the child, not the root, so it does not compete with the root's own scaling
    // when the view shows or hides. At its peak the 64 wide button measures about 69.
    pulse->Add(tp::AnimProperty::Scale,
               {{0.0f, 1.0f, tp::Ease::InOut}, {0.7f, 1.08f, tp::Ease::InOut}, {1.4f, 1.0f}}, "ButtonReward");
    tp::ViewAnimationDef def;
    def.hiddenScale = 0.4f;
    view.SetAnimator(&tp::CreateViewAnimator(go, LoopWhileShown(def, pulse)));
    return view;
}
