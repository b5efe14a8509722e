// The ending screens: the story typed over the ending picture, the title card,
// the ending list and the hint panel.

#include <string>

#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/TapTarget.hpp"
#include "engine/ui/Text.hpp"
#include "game/ending/ButtonEndingListCR.hpp"
#include "game/ending/PanelEndingHintCR.hpp"
#include "game/ending/PanelEndingListCR.hpp"
#include "game/ending/PanelEndingTextCR.hpp"
#include "game/ending/PanelEndingTitleCR.hpp"
#include "scene/ViewTemplates.hpp"

namespace {

// Nine rows take 9 * 56 + 8 * 6 = 552 units against a viewport of 302, so the list has to scroll.
constexpr float kRowHeight = 56.0f;
constexpr float kRowGap = 6.0f;

// The text given here is what shows when the string table has no entry for the key.
tp::Text& Label(tp::GameObject& parent, const char* name, float x, float y, float w, float h,
                const char* text, const char* key, int size, tp::Color color,
                tp::TextAnchor anchor = tp::TextAnchor::MiddleLeft) {
    return ui::Localize(ui::AddText(ui::At(parent, name, x, y, w, h), text, size, color, anchor), key);
}

// Sits on the bottom edge of a sheet: 52 tall and centred 42 up, it covers 16 to 68, so content
// has to end by 492 on a sheet 560 tall. The caller adds the click listener.
tp::Button& BackButton(tp::GameObject& parent, const char* name, const char* key, const ui::ArtBook& art) {
    tp::Button& back = ui::AddButton(ui::Centred(parent, name, {0.5f, 0.0f}, {130.0f, 52.0f}, {0.0f, 42.0f}),
                                     art.Pick("Images/UI/ButtonSecondary", "Images/UI/Button"));
    ui::Localize(ui::AddText(ui::Fill(back.gameObject(), "Label"), "Back", ui::style::Body + 1,
                             ui::style::Ink, tp::TextAnchor::MiddleCenter),
                 key);
    back.answersBackKey = true;  // a phone's back key closes the panel as this button does
    return back;
}

// The sheet of the list and the hint panel, which takes the pointer so nothing under it is tapped.
tp::GameObject& Sheet(tp::GameObject& parent, const char* name, const ui::ArtBook& art) {
    tp::RectTransform& root = ui::Centred(parent, name, {0.5f, 0.5f}, {330.0f, 560.0f});
    ui::AddImage(ui::Fill(root.gameObject(), "Panel"), art.Pick("Images/UI/PanelTall", "Images/UI/Panel"),
                 tp::Color::White())
        .raycastTarget = true;
    return root.gameObject();
}

// Builds one list entry and gives its component pointers to the parts it will change. The title
// starts as the locked text, and the cover is created last, after the texts it goes over.
ButtonEndingListCR& MakeRow(tp::GameObject& content, const std::string& plate, const std::string& cover) {
    tp::RectTransform& rt = tp::CreateUIObject(content, "Row");
    // The height counts, as the list's layout group stacks by it; the width is taken over by
    // childControlWidth.
    rt.SetSizeDelta({290.0f, kRowHeight});
    auto& row = rt.gameObject().AddComponent<ButtonEndingListCR>();
    row.Button = &ui::AddButton(rt, plate);
    row.Button->transition = tp::Selectable::Transition::ColorTint;
    row.TextNo = &ui::AddText(ui::At(rt.gameObject(), "TextNo", 26.0f, 5.0f, 200.0f, 17.0f), "Ending No.", 13,
                              ui::style::Rust);
    row.TextTitle =
        &ui::Localize(ui::AddText(ui::At(rt.gameObject(), "TextTitle", 26.0f, 21.0f, 230.0f, 26.0f), "???",
                                  ui::style::Body + 1, ui::style::PaperInk),
                      "EndingList_Locked");
    // AddImage leaves raycastTarget off, so the cover is only a look: it does not keep a tap from
    // reaching the button.
    row.ImageDisable = &ui::AddImage(ui::Fill(rt.gameObject(), "ImageDisable"), cover, tp::Color::White());
    return row;
}

// Used for texts that a component fills in at run time. It starts empty and has no TextLocalizer,
// so no table entry competes with what is written there.
tp::Text& Field(tp::GameObject& parent, const char* name, float x, float y, float w, float h, int size,
                tp::Color color, tp::TextAnchor anchor = tp::TextAnchor::MiddleLeft) {
    return ui::AddText(ui::At(parent, name, x, y, w, h), "", size, color, anchor);
}

// At 290 wide and 20 from the left, a box leaves equal margins on the 330 wide sheet; only its
// height and place vary.
tp::GameObject& Box(tp::GameObject& parent, const char* name, float y, float h, const ui::ArtBook& art) {
    tp::RectTransform& box = ui::At(parent, name, 20.0f, y, 290.0f, h);
    ui::AddImage(box, art.Pick("Images/UI/HintBox", "Images/UI/Panel"), tp::Color::White());
    return box.gameObject();
}

}  // namespace

// The root fills its parent and carries the TapTarget, so the tap area is not limited to the band
// with the text. The text starts empty, and PanelEndingTextCR reaches it through TextMain.
UIBase& BuildEndingText(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root = ui::Fill(parent, "EndingText");
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<PanelEndingTextCR>();
    view.UIType = UIType::EndingText;
    view.SafeArea = true;
    view.TapArea = &go.AddComponent<tp::TapTarget>();
    tp::RectTransform& band = ui::AtBottom(go, "Band", 10.0f, 14.0f, 340.0f, 176.0f);
    ui::AddImage(band, art.Pick("Images/UI/EndingTextBand", "Images/UI/Panel"), tp::Color::White());
    // 24 + 292 + 24 makes up the band's 340, so long lines wrap with the same margin on both
    // sides.
    view.TextMain = &ui::AddText(ui::At(band.gameObject(), "TextMain", 24.0f, 20.0f, 292.0f, 130.0f), "",
                                 ui::style::Body + 1, ui::style::Ink, tp::TextAnchor::UpperLeft);
    view.TextMain->lineSpacing = 1.2f;

    tp::ViewAnimationDef def;
    // A hidden scale of 1 means the band does not grow as it appears; the offset below adds a
    // slide of 16 units.
    def.hiddenScale = 1.0f;  // fades in over the picture
    def.hiddenOffset = {0.0f, -16.0f};
    def.appearSeconds = 0.6f;
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}

UIBase& BuildEndingTitle(tp::GameObject& parent, const ui::ArtBook& art) {
    // Here the root is the card itself, so the TapTarget sits on a 300 by 190 area rather than on
    // the whole parent as in BuildEndingText. The offset lifts the card 70 above the middle.
    tp::RectTransform& root =
        ui::Centred(parent, "EndingTitle", {0.5f, 0.5f}, {300.0f, 190.0f}, {0.0f, 70.0f});
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<PanelEndingTitleCR>();
    view.UIType = UIType::EndingTitle;
    view.SafeArea = true;
    view.TapArea = &go.AddComponent<tp::TapTarget>();
    ui::AddImage(ui::Fill(go, "Card"), art.Pick("Images/UI/EndingTitleCard", "Images/UI/Panel"),
                 tp::Color::White());
    view.TextMain = &ui::AddText(ui::At(go, "TextMain", 20.0f, 58.0f, 260.0f, 74.0f), "", ui::style::Large,
                                 ui::style::PaperInk, tp::TextAnchor::MiddleCenter);
    view.TextMain->lineSpacing = 1.25f;
    Label(go, "Prompt", 20.0f, 150.0f, 260.0f, 22.0f, "Tap to Continue", "EndingTitle_Tap", ui::style::Small,
          ui::style::PaperInkSoft, tp::TextAnchor::MiddleCenter);

    tp::ViewAnimationDef def;
    def.hiddenScale = 0.85f;
    def.appearSeconds = 0.8f;
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}

// Builds the sheet, the counter, an empty scrolling list and the banner. No rows are made here:
// the view gets the content object and RowTemplate and can add as many as it needs.
UIBase& BuildEndingList(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::GameObject& go = Sheet(parent, "EndingList", art);
    auto& view = go.AddComponent<PanelEndingListCR>();
    view.UIType = UIType::EndingList;
    view.SafeArea = true;
    Label(go, "Caption", 20.0f, 16.0f, 290.0f, 34.0f, "Endings", "EndingList_Title", ui::style::Large + 2,
          ui::style::PaperInk, tp::TextAnchor::MiddleCenter);
    Label(go, "UnlockLabel", 34.0f, 76.0f, 180.0f, 30.0f, "Endings Seen", "EndingList_Unlocked",
          ui::style::Body, ui::style::PaperInkSoft);
    tp::RectTransform& counter = ui::AtRight(go, "Counter", 30.0f, 72.0f, 92.0f, 40.0f);
    ui::AddImage(counter, art.Pick("Images/UI/EndingCounter", "Images/UI/Panel"), tp::Color::White());
    view._TextUnlockCount =
        &ui::AddText(ui::At(counter.gameObject(), "TextUnlockCount", 0.0f, 1.0f, 92.0f, 34.0f), "0/9",
                     ui::style::Large, ui::style::Amber, tp::TextAnchor::MiddleCenter);

    tp::RectTransform& viewport = ui::At(go, "Viewport", 20.0f, 122.0f, 290.0f, 302.0f);
    // The picture is fully transparent but still takes the pointer, so a drag that begins in a gap
    // between rows is caught by the viewport.
    ui::AddImage(viewport, "", tp::Color{0, 0, 0, 0}).raycastTarget = true;
    viewport.gameObject().AddComponent<tp::RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<tp::ScrollRect>();
    scroll.vertical = true;
    scroll.horizontal = false;
    // One step of scrolling moves the list by a row and its gap, 62 units, so rows keep their
    // alignment.
    scroll.scrollSensitivity = kRowHeight + kRowGap;
    tp::RectTransform& content = tp::CreateUIObject(viewport.gameObject(), "Content");
    // Anchors and pivot at the top edge make the content grow downward as rows are added. Its
    // height starts at zero and comes from fitHeightToChildren, which gives the ScrollRect its
    // range.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    auto& rows = content.gameObject().AddComponent<tp::VerticalLayoutGroup>();
    rows.spacing = kRowGap;
    rows.childControlWidth = true;
    rows.fitHeightToChildren = true;
    scroll.content = &content;
    view.ScrollRect = &scroll;
    view._content = &content;
    // The pictures are chosen once, before the rows, so making a row needs no lookup.
    const std::string plate = art.Pick("Images/UI/EndingRow", "Images/UI/Button");
    const std::string cover = art.Pick("Images/UI/EndingRowCover");
    // The function is stored in the view and runs after this builder has returned, so it holds
    // copies of both names instead of references to locals.
    view.RowTemplate = [plate, cover](tp::GameObject& parent) -> ButtonEndingListCR& {
        return MakeRow(parent, plate, cover);
    };

    // Shown only once all nine are seen: light words on the dark banner.
    tp::RectTransform& thanks = ui::At(go, "Thanks", 20.0f, 430.0f, 290.0f, 56.0f);
    // The banner and its text are handed over separately, and neither is hidden here; the view has
    // to switch both, or words would stand without their backing.
    view._ThanksBacking =
        &ui::AddImage(thanks, art.Pick("Images/UI/BannerTransport", "Images/UI/Panel"), tp::Color::White());
    view._TextThanks = &Label(thanks.gameObject(), "TextThanks", 6.0f, 4.0f, 278.0f, 48.0f,
                              "You have seen every ending.\nThank you for playing!", "EndingList_Thanks",
                              ui::style::Small, tp::Color::White(), tp::TextAnchor::MiddleCenter);

    // The captured reference leads to the component, not to a local variable. The button is a
    // descendant of the view's own object, so the two share a lifetime.
    BackButton(go, "ButtonEndingListBack", "EndingList_Back", art).onClick.AddListener([&view] {
        view.OnButtonPushed_Back();
    });

    tp::ViewAnimationDef def;
    def.hiddenScale = 0.9f;
    // The animator reports the end of the appearance by this name. It is a plain string, so
    // nothing checks at build time that it matches the receiver's spelling.
    def.appearFinished = "OnAppearAnmationFinished";
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}

// Stacks three captioned boxes at fixed heights: 92 to 166, 198 to 334 and 366 to 478, each
// caption 10 below the box before it. Making one box taller means moving what follows, and the
// last has to stay clear of the back button, which starts at 492.
UIBase& BuildEndingHint(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::GameObject& go = Sheet(parent, "EndingHint", art);
    auto& view = go.AddComponent<PanelEndingHintCR>();
    view.UIType = UIType::EndingHint;
    view.SafeArea = true;
    Label(go, "Caption", 20.0f, 16.0f, 290.0f, 34.0f, "Ending Hints", "Hint_Title", ui::style::Large + 2,
          ui::style::PaperInk, tp::TextAnchor::MiddleCenter);

    // What the run would reach now.
    Label(go, "NowCaption", 30.0f, 70.0f, 270.0f, 20.0f, "If the run ended now...", "Hint_NowEnding",
          ui::style::Small, ui::style::Teal);
    tp::GameObject& now = Box(go, "NowEnding", 92.0f, 74.0f, art);
    // Each block's component sits on its box and gets pointers to the texts inside; the view later
    // receives only the blocks.
    auto& nowBlock = now.AddComponent<PEH_NowEndingCR>();
    nowBlock.TextNo = &Field(now, "TextNo", 16.0f, 8.0f, 120.0f, 20.0f, ui::style::Small, ui::style::Rust);
    nowBlock.TextTitle =
        &Field(now, "TextTitle", 16.0f, 30.0f, 258.0f, 34.0f, ui::style::Large, ui::style::PaperInk);
    tp::RectTransform& badge = ui::AtRight(now, "New", 14.0f, 8.0f, 56.0f, 26.0f);
    ui::AddImage(badge, art.Pick("Images/UI/BadgeNew", "Images/UI/Panel"), tp::Color::White());
    nowBlock.TextNew = &Label(badge.gameObject(), "TextNew", 8.0f, 0.0f, 48.0f, 26.0f, "NEW", "Hint_New", 13,
                              ui::style::Ink, tp::TextAnchor::MiddleCenter);
    // The marker is the badge's whole object, so switching it takes the picture and the word
    // together.
    nowBlock.NewMarker = &badge.gameObject();

    // One ending still to find, with its conditions.
    Label(go, "PossibleCaption", 30.0f, 176.0f, 270.0f, 20.0f, "An Ending Still to Find",
          "Hint_PossibleEnding", ui::style::Small, ui::style::Teal);
    tp::GameObject& possible = Box(go, "PossibleEnding", 198.0f, 136.0f, art);
    auto& possibleBlock = possible.AddComponent<PEH_PossibleEndingCR>();
    possibleBlock.TextNo =
        &Field(possible, "TextNo", 16.0f, 8.0f, 120.0f, 20.0f, ui::style::Small, ui::style::Rust);
    possibleBlock.TextTitle =
        &Field(possible, "TextTitle", 16.0f, 28.0f, 258.0f, 30.0f, ui::style::Large, ui::style::PaperInk);
    Label(possible, "ConditionCaption", 16.0f, 62.0f, 258.0f, 18.0f, "Conditions", "Hint_Condition", 13,
          ui::style::PaperInkSoft);
    // Conditions can run over several lines, so the text starts at the top; at 82 + 48 = 130 it
    // ends just inside the 136 tall box.
    possibleBlock.TextCondition = &Field(possible, "TextCondition", 16.0f, 82.0f, 262.0f, 48.0f,
                                         ui::style::Small, ui::style::PaperInk, tp::TextAnchor::UpperLeft);

    // The story events of this run.
    Label(go, "FlagsCaption", 30.0f, 344.0f, 270.0f, 20.0f, "Events So Far", "Hint_Flags", ui::style::Small,
          ui::style::Teal);
    tp::GameObject& flags = Box(go, "Flags", 366.0f, 112.0f, art);
    view.TextFlags = &Field(flags, "TextFlags", 16.0f, 10.0f, 258.0f, 94.0f, ui::style::Small,
                            ui::style::PaperInk, tp::TextAnchor::UpperLeft);
    // The blocks are components in the view's own tree, so these addresses stay valid after the
    // builder returns.
    view.NowEnding = &nowBlock;
    view.PossibleEnding = &possibleBlock;

    BackButton(go, "ButtonHintBack", "Hint_Back", art).onClick.AddListener([&view] {
        view.OnButtonPushed_Back();
    });

    tp::ViewAnimationDef def;
    def.hiddenScale = 0.9f;
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}
