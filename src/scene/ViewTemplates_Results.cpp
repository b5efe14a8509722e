// The result numbers of a send and the message after a long absence.

#include <memory>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/views/ResultTextCR.hpp"
#include "game/views/TextTimePassedCR.hpp"
#include "scene/ViewTemplates.hpp"

namespace {

// Pops in, then stays for `hold` seconds; the view hides itself when the clip ends.
std::shared_ptr<tp::AnimationClip> PopAndHold(float hold) {
    auto clip = std::make_shared<tp::AnimationClip>();
    clip->name = "Appear";
    // The last key repeats the value 1 only to carry the track to 0.25 + hold. Both tracks must
    // end there, or the longer one sets the length of the clip.
    clip->Add(tp::AnimProperty::Scale, {{0.0f, 0.7f, tp::Ease::Out}, {0.25f, 1.0f}, {0.25f + hold, 1.0f}});
    clip->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f, tp::Ease::Out}, {0.2f, 1.0f}, {0.25f + hold, 1.0f}});
    return clip;
}

}  // namespace

// Builds the panel and its six lines from one table, so a new line needs a row here, a field in
// the view and enough height in the panel.
UIBase& BuildResultText(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root =
        ui::Centred(parent, "ResultText", {0.5f, 0.5f}, {200.0f, 176.0f}, {0.0f, 110.0f});
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<ResultTextCR>();
    view.UIType = UIType::ResultText;
    view.SafeArea = true;
    ui::AddImage(ui::Fill(go, "Panel"), art.Pick("Images/UI/Panel"), tp::Color::White());
    // field is the address of a pointer inside the view; the loop below stores the finished text
    // through it.
    struct Line {
        const char* name;
        const char* designed;
        tp::Color color;
        tp::Text** field;
    };
    const Line lines[] = {
        {"TextHP", "HP +0", ui::style::Rust, &view.TextHP},
        {"TextEXP", "EXP +0", ui::style::AmberDark, &view.TextEXP},
        {"TextPrice", "Money -0", ui::style::PaperInkSoft, &view.TextPrice},
        {"TextEarn", "Money +0", ui::style::Moss, &view.TextEarn},
        {"TextEN", "EN -1", ui::style::Teal, &view.TextEN},
        {"TextPoint", "Point +0", ui::style::PaperInk, &view.TextPoint},
    };
    // The rows start at 12, 37, 62, 87, 112 and 137. The last one ends at 161 of the panel's 176,
    // so a seventh row would not fit without more height.
    float top = 12.0f;
    for (const Line& line : lines) {
        *line.field = &ui::AddText(ui::At(go, line.name, 20.0f, top, 160.0f, 24.0f), line.designed,
                                   ui::style::Body, line.color, tp::TextAnchor::MiddleCenter);
        top += 25.0f;
    }
    tp::ViewAnimationDef def;
    // The numbers stay up for 2.65 seconds in all, 0.25 of it the pop.
    def.appearClip = PopAndHold(2.4f);
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}

// The centre lies 62 below the top and the height is 112, so the panel covers 6 to 118.
UIBase& BuildTextTimePassed(tp::GameObject& parent, const ui::ArtBook& art) {
    // At the top, over the gauges whose numbers it explains, clear of the visit
    // talk's bubble and the skip button that come with it.
    tp::RectTransform& root =
        ui::Centred(parent, "TextTimePassed", {0.5f, 1.0f}, {260.0f, 112.0f}, {0.0f, -62.0f});
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<TextTimePassedCR>();
    view.UIType = UIType::TextTimePassed;
    view.SafeArea = true;
    ui::AddImage(ui::Fill(go, "Panel"), art.Pick("Images/UI/PanelSmall", "Images/UI/Panel"),
                 tp::Color::White());
    // The text starts empty and has no key; the view holds the pointer through which its wording
    // can be set.
    view.TextMain = &ui::AddText(ui::Fill(go, "TextMain", 8.0f), "", ui::style::Body, ui::style::PaperInk,
                                 tp::TextAnchor::MiddleCenter);
    view.TextMain->lineSpacing = 1.05f;
    tp::ViewAnimationDef def;
    // At 3.75 seconds this message stays longer than the result numbers.
    def.appearClip = PopAndHold(3.5f);
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}
