// The menu and the panels behind it: settings, the suit colour, language and contact.

#include <string>

#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/views/PanelChangeColorCR.hpp"
#include "game/views/PanelContactCR.hpp"
#include "game/views/PanelLanguageCR.hpp"
#include "game/views/PanelMenuCR.hpp"
#include "game/views/PanelSettingCR.hpp"
#include "scene/ViewTemplates.hpp"

namespace {

// The sheet's width. Titles, centred buttons and scrolling areas work out their positions from it,
// while several x positions and widths below are plain numbers that fit 320, so changing it means
// checking those as well.
constexpr float kPanelWidth = 320.0f;
// Leaves (320 - 260) / 2 = 30 units at each side when centred on the sheet.
constexpr float kWide = 260.0f;  // the menu's entries and the panels' wide buttons

// A panel: a dimmed backdrop over the whole screen that takes every stray tap, and
// on it the framed sheet (drawn at the panel's size) that holds the panel's parts.
struct PanelParts {
    tp::GameObject* root;   // the view's object: the backdrop
    tp::GameObject* sheet;  // where the parts go
};

// Makes the two layers every dialog here except the colour chooser stands on. Callers put the view
// and the animator on `root`, so backdrop and sheet appear and vanish as one, and put the visible
// parts on `sheet`, whose top left corner their positions are measured from.
PanelParts Panel(tp::GameObject& parent, const char* name, const char* sheet, float height,
                 const ui::ArtBook& art) {
    tp::RectTransform& root = ui::Fill(parent, name, -40.0f);  // past the safe area's edges
    // Darkens the scene at 45% strength, and takes the pointer so that a tap beside the sheet does
    // not reach the views below.
    ui::AddImage(root, "", tp::Color{0.04f, 0.05f, 0.07f, 0.45f}).raycastTarget = true;
    tp::RectTransform& frame = ui::Centred(root.gameObject(), "Sheet", {0.5f, 0.5f}, {kPanelWidth, height});
    // `sheet` is the picture's file name, so "PanelMenu" asks for Images/UI/PanelMenu, with the
    // large panel as the second choice.
    ui::AddImage(frame, art.Pick(std::string("Images/UI/") + sheet, "Images/UI/PanelLarge"),
                 tp::Color::White())
        .raycastTarget = true;
    return {&root.gameObject(), &frame.gameObject()};
}

// The title in the plaque along the panel's top.
void Title(tp::GameObject& panel, const char* text, const char* key) {
    ui::Localize(ui::AddText(ui::At(panel, "Title", 20.0f, 16.0f, kPanelWidth - 40.0f, 36.0f), text,
                             ui::style::Large, ui::style::Ink, tp::TextAnchor::MiddleCenter),
                 key);
}

// Adds a text and, when a key is given, ties it to the string table. A null key leaves `text` as
// it stands. Either way the same text object comes back, so callers can go on setting it up.
tp::Text& Label(tp::RectTransform& rect, const char* text, const char* key, int size, tp::Color color,
                tp::TextAnchor alignment = tp::TextAnchor::MiddleCenter) {
    tp::Text& label = ui::AddText(rect, text, size, color, alignment);
    return key != nullptr ? ui::Localize(label, key) : label;
}

// A wide paper-faced button with its label.
tp::Button& WideButton(tp::GameObject& parent, const char* name, float x, float y, float width,
                       const char* text, const char* key, const ui::ArtBook& art) {
    // The label leaves 8 units at each side and stops 4 short of the button's 44-unit height, so a
    // 260-wide button has a 244 by 40 label. No listener is added here: the button is returned so
    // that the caller can attach its own.
    tp::Button& button = ui::AddButton(ui::At(parent, name, x, y, width, 44.0f),
                                       art.Pick("Images/UI/ButtonMenuItem", "Images/UI/Button"));
    Label(ui::At(button.gameObject(), "Label", 8.0f, 0.0f, width - 16.0f, 40.0f), text, key, ui::style::Body,
          ui::style::PaperInk);
    return button;
}

// The dark back button at the panel's foot; the back key presses it too.
tp::Button& BackButton(tp::GameObject& parent, const char* name, float y, const char* text, const char* key,
                       const ui::ArtBook& art) {
    // Centred on the sheet: (320 - 140) / 2 = 90 units from the left. The formula suits parents as
    // wide as the sheet and no others.
    tp::Button& button = ui::AddButton(ui::At(parent, name, (kPanelWidth - 140.0f) / 2.0f, y, 140.0f, 52.0f),
                                       art.Pick("Images/UI/ButtonBack", "Images/UI/ButtonSecondary"));
    // Every panel using this helper gets the back key with it, so its listener should do what
    // leaving the panel needs.
    button.answersBackKey = true;
    Label(ui::At(button.gameObject(), "Label", 6.0f, 0.0f, 128.0f, 46.0f), text, key, ui::style::Body + 1,
          ui::style::Ink);
    return button;
}

// A scrolling area of the panel: a masked viewport and its content of the given height.
tp::ScrollRect& Scrolling(tp::GameObject& panel, float y, float viewHeight, float contentHeight,
                          tp::RectTransform*& content) {
    // Leaves 18 units at each side, so the viewport and its content are 320 - 36 = 284 wide.
    // Callers repeat this sum for their rows. `content` is an output: callers pass a null pointer
    // and may use it only after the call. Unlike the item list there is no layout group, so the
    // caller states the content's height and places each part by hand.
    tp::RectTransform& viewport = ui::At(panel, "Viewport", 18.0f, y, kPanelWidth - 36.0f, viewHeight);
    // Invisible, but it takes the pointer, so a drag can begin on an empty stretch between the
    // rows.
    ui::AddImage(viewport, "", tp::Color{0, 0, 0, 0}).raycastTarget = true;
    viewport.gameObject().AddComponent<tp::RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<tp::ScrollRect>();
    scroll.vertical = true;
    scroll.horizontal = false;
    content = &tp::CreateUIObject(viewport.gameObject(), "Content");
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    // The width is 0 because the anchors already stretch the content across the viewport; the
    // height is the caller's figure. Parts placed beyond it could not be scrolled fully into view.
    content->SetSizeDelta({0.0f, contentHeight});
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll.content = content;
    return scroll;
}

// The motion shared by the panels built on a backdrop. Callers pass the root and not the sheet, so
// the dimming takes part in the animation as well.
tp::Animator& PanelAnimator(tp::GameObject& go) {
    tp::ViewAnimationDef def;
    def.hiddenScale = 0.85f;
    def.appearSeconds = 0.2f;
    def.disappearSeconds = 0.15f;
    return tp::CreateViewAnimator(go, def);
}

}  // namespace

// Builds the menu from a table of entries, one button each, with the close button below. The view
// sits on the backdrop's object while the buttons are children of the sheet.
UIBase& BuildMenu(tp::GameObject& parent, const ui::ArtBook& art) {
    const PanelParts panel = Panel(parent, "Menu", "PanelMenu", 472.0f, art);
    tp::GameObject& go = *panel.sheet;
    auto& view = panel.root->AddComponent<PanelMenuCR>();
    view.UIType = UIType::Menu;
    view.SafeArea = true;
    Title(go, "Menu", "Menu_Title");

    struct Entry {
        const char* name;
        const char* text;
        const char* key;
        // Pointer to one of the view's methods, so a row of the table names its action next to its
        // text.
        void (PanelMenuCR::*handler)();
    };
    const Entry entries[] = {
        {"ButtonSetting", "Settings", "Menu_Setting", &PanelMenuCR::OnButtonPushed_Setting},
        {"ButtonEndingList", "Endings", "Menu_Ending", &PanelMenuCR::OnButtonPushed_Ending},
        {"ButtonHint", "Ending Hints", "Menu_Hint", &PanelMenuCR::OnButtonPushed_Hint},
        {"ButtonContact", "Contact", "Menu_Contact", &PanelMenuCR::OnButtonPushed_Contact},
        {"ButtonLanguage", "Language", "Menu_Language", &PanelMenuCR::OnButtonPushed_Language},
        {"ButtonOtherGames", "Other Games", "Menu_OtherGame", &PanelMenuCR::OnButtonPushed_OtherGame},
    };
    // Entries are 44 tall and 52 apart. The six start at 70, 122 and so on up to 330, and the last
    // ends at 374, above the close button at 394. A seventh would span 382 to 426 and overlap it,
    // so adding one means a taller sheet and a lower close button.
    float y = 70.0f;
    for (const Entry& entry : entries) {
        tp::Button& button =
            WideButton(go, entry.name, (kPanelWidth - kWide) / 2.0f, y, kWide, entry.text, entry.key, art);
        // The handler is copied into the listener because the table is a local that is gone when
        // this function returns. The view is held by reference, since the call must reach the real
        // one.
        button.onClick.AddListener([&view, handler = entry.handler] { (view.*handler)(); });
        y += 52.0f;
    }
    BackButton(go, "ButtonMenuClose", 394.0f, "Close", "Menu_Close", art).onClick.AddListener([&view] {
        view.OnButtonPushed_Close();
    });
    view.SetAnimator(&PanelAnimator(*panel.root));
    return view;
}

// Builds a scrolling list of two switch rows, the suit colour row and the privacy button, with a
// back button fixed below. `y` carries the next free top down the list, and the view receives its
// five buttons through the numbered slots of _Button.
UIBase& BuildSetting(tp::GameObject& parent, const ui::ArtBook& art) {
    const PanelParts panel = Panel(parent, "Setting", "PanelSetting", 540.0f, art);
    tp::GameObject& go = *panel.sheet;
    auto& view = panel.root->AddComponent<PanelSettingCR>();
    view.UIType = UIType::Setting;
    view.SafeArea = true;
    Title(go, "Settings", "Setting_Title");

    tp::RectTransform* content = nullptr;
    // A little taller than the viewport: everything shows, and the list still gives under a finger.
    view.ScrollRect = &Scrolling(go, 66.0f, 388.0f, 396.0f, content);
    // Safe to dereference only now: Scrolling set `content` in the call above.
    tp::GameObject& list = content->gameObject();
    const float width = kPanelWidth - 36.0f;
    // Looked up once and shared by the three rows, which keeps their plates alike.
    const std::string plate = art.Pick("Images/UI/PanelSmall", "Images/UI/Panel");

    // The two switches: a name and a line of what it does, the ON/OFF button at the right.
    struct Switch {
        const char* name;
        const char* title;
        const char* titleKey;
        const char* desc;
        const char* descKey;
        void (PanelSettingCR::*handler)();
    };
    const Switch switches[] = {
        {"ButtonADOff", "Turn Off Ads", "Setting_AdOff", "No ads are shown\nafter sending items.",
         "Setting_AdOffDesc", &PanelSettingCR::OnButtonPushed_ADOff},
        {"ButtonInfinity", "Fast Energy Recovery", "Setting_Infinity",
         "Energy refills about\nfive times faster.", "Setting_InfinityDesc",
         &PanelSettingCR::OnButtonPushed_Infinity},
    };
    float y = 0.0f;
    // Counts by index because i also picks the _Button slot: 0 for ads, 1 for fast energy. The
    // bound is written out and must match the table, and a third switch could not simply follow,
    // since slots 2 to 4 belong to the buttons below.
    for (size_t i = 0; i < 2; ++i) {
        const Switch& s = switches[i];
        tp::RectTransform& row = ui::At(list, std::string("Row") + s.name, 0.0f, y, width, 100.0f);
        ui::AddImage(row, plate, tp::Color::White());
        // Both texts end at 16 + 170 = 186. The button starts at 284 - 14 - 76 = 194, so longer
        // wording has 8 units to spare before it reaches the button.
        Label(ui::At(row.gameObject(), "Name", 16.0f, 12.0f, 170.0f, 26.0f), s.title, s.titleKey,
              ui::style::Body, ui::style::PaperInk, tp::TextAnchor::MiddleLeft);
        Label(ui::At(row.gameObject(), "Desc", 16.0f, 40.0f, 170.0f, 46.0f), s.desc, s.descKey,
              ui::style::Small, ui::style::PaperInkSoft, tp::TextAnchor::UpperLeft);
        tp::Button& button = ui::AddButton(ui::AtRight(row.gameObject(), s.name, 14.0f, 30.0f, 76.0f, 42.0f),
                                           art.Pick("Images/UI/ButtonStatus", "Images/UI/Button"));
        // Written by the panel (ON in blue, OFF in red), so it is not a localised text.
        ui::AddText(ui::At(button.gameObject(), "Status", 4.0f, 0.0f, 68.0f, 38.0f), "OFF", ui::style::Large,
                    tp::Color{1.0f, 0.0f, 0.0f, 1.0f}, tp::TextAnchor::MiddleCenter);
        button.onClick.AddListener([&view, handler = s.handler] { (view.*handler)(); });
        // The view is given the button and not the status text, which hangs below it as the child
        // named "Status".
        view._Button[i] = &button;
        // Rows are 100 tall with a gap of 4, so the switches start at 0 and 104 and the colour row
        // at 208.
        y += 104.0f;
    }

    // 4 units taller than a switch row, hence the step of 108 after it.
    tp::RectTransform& colorRow = ui::At(list, "RowColor", 0.0f, y, width, 104.0f);
    ui::AddImage(colorRow, plate, tp::Color::White());
    Label(ui::At(colorRow.gameObject(), "Name", 16.0f, 12.0f, width - 32.0f, 26.0f), "His Suit Colour",
          "Setting_Color", ui::style::Body, ui::style::PaperInk, tp::TextAnchor::MiddleLeft);
    tp::Button& color =
        ui::AddButton(ui::At(colorRow.gameObject(), "ButtonChangeColor", 12.0f, 44.0f, 260.0f, 44.0f),
                      art.Pick("Images/UI/ButtonMenuItem", "Images/UI/Button"));
    ui::AddText(ui::At(color.gameObject(), "Label", 8.0f, 0.0f, 244.0f, 40.0f), "Change Suit Colour",
                ui::style::Body, ui::style::PaperInk, tp::TextAnchor::MiddleCenter);
    color.onClick.AddListener([&view] { view.OnButtonPushed_ChangeColor(); });
    // Slots do not follow the order of creation: this button takes 3 although the privacy button,
    // made after it, takes 2. Keep the numbers when moving code around.
    view._Button[3] = &color;
    y += 108.0f;

    // By now y is 208 + 108 = 316, so the button spans 324 to 368 and ends 28 units above the foot
    // of the 396-unit content. Another row needs a greater content height in the Scrolling call.
    tp::Button& privacy =
        WideButton(list, "ButtonPrivacy", 12.0f, y + 8.0f, 260.0f, "Privacy Policy", "Setting_Privacy", art);
    privacy.onClick.AddListener([&view] { view.OnButtonPushed_Privacy(); });
    view._Button[2] = &privacy;

    // Placed on the sheet and not in the list, so it stays put while the list scrolls. It starts
    // at 466, 12 units below the viewport's end at 66 + 388 = 454.
    tp::Button& back = BackButton(go, "ButtonSettingBack", 466.0f, "Back", "Setting_Back", art);
    back.onClick.AddListener([&view] { view.OnButtonPushed_Back(); });
    view._Button[4] = &back;
    view.SetAnimator(&PanelAnimator(*panel.root));
    return view;
}

// Does without the backdrop of the other panels, since dimming the screen would spoil the colours
// being compared. The view sits on the panel itself, and the arrows only call the view, which then
// writes the name into the coloured text and its shadows.
UIBase& BuildPanelChangeColor(tp::GameObject& parent, const ui::ArtBook& art) {
    // Along the bottom, so the descendant stays in sight wearing each colour.
    tp::RectTransform& root = ui::AtBottom(parent, "ChangeColor", 10.0f, 16.0f, 340.0f, 212.0f);
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<PanelChangeColorCR>();
    view.UIType = UIType::ChangeColor;
    view.SafeArea = true;
    // Takes the pointer over the panel's own area; the rest of the screen is left uncovered.
    ui::AddImage(ui::Fill(go, "Frame"), art.Pick("Images/UI/PanelColor", "Images/UI/PanelSmall"),
                 tp::Color::White())
        .raycastTarget = true;
    ui::Localize(ui::AddText(ui::At(go, "Title", 20.0f, 14.0f, 300.0f, 30.0f), "Choose a Colour",
                             ui::style::Large, ui::style::Ink, tp::TextAnchor::MiddleCenter),
                 "ChangeColor_Title");

    // The name in its colour over a dark outline, so white and yellow read on the paper too.
    const float nameX = 76.0f;
    const float nameY = 60.0f;
    // One copy shifted 1.5 units in each direction forms the outline: two at x 74.5 and 77.5, two
    // at y 58.5 and 61.5.
    const float offsets[][2] = {{-1.5f, 0.0f}, {1.5f, 0.0f}, {0.0f, -1.5f}, {0.0f, 1.5f}};
    // The shadows are created before the coloured text so that they lie beneath it. The view keeps
    // them in a list because each must be given the same name as the text on top, or the outline
    // would no longer match.
    for (const auto& o : offsets)
        view._ColorTextShadows.push_back(
            &ui::AddText(ui::At(go, "ColorShadow", nameX + o[0], nameY + o[1], 188.0f, 56.0f), "",
                         ui::style::Large + 4, ui::style::PaperInk, tp::TextAnchor::MiddleCenter));
    view._ColorText = &ui::AddText(ui::At(go, "ColorText", nameX, nameY, 188.0f, 56.0f), "",
                                   ui::style::Large + 4, tp::Color::White(), tp::TextAnchor::MiddleCenter);

    // The arrows frame the name closely: this one ends at 74, the name spans 76 to 264, and the
    // right arrow starts at 340 - 18 - 56 = 266.
    tp::Button& left = ui::AddButton(ui::At(go, "ButtonColorLeft", 18.0f, 60.0f, 56.0f, 56.0f),
                                     art.Pick("Images/UI/ArrowLeft", "Images/UI/Button"));
    left.onClick.AddListener([&view] { view.LeftButtonPushed(); });
    tp::Button& right = ui::AddButton(ui::AtRight(go, "ButtonColorRight", 18.0f, 60.0f, 56.0f, 56.0f),
                                      art.Pick("Images/UI/ArrowRight", "Images/UI/Button"));
    right.onClick.AddListener([&view] { view.RightButtonPushed(); });

    // Centred by hand for this 340-wide panel, (340 - 140) / 2 = 100. BackButton reckons with the
    // 320-wide sheet and would put it at 90.
    tp::Button& back = ui::AddButton(ui::At(go, "ButtonColorBack", 100.0f, 138.0f, 140.0f, 52.0f),
                                     art.Pick("Images/UI/ButtonBack", "Images/UI/ButtonSecondary"));
    // The colour is changed with the arrows, so the back key does the same as tapping "This One".
    back.answersBackKey = true;
    Label(ui::At(back.gameObject(), "Label", 6.0f, 0.0f, 128.0f, 46.0f), "This One", "ChangeColor_Done",
          ui::style::Body + 1, ui::style::Ink);
    back.onClick.AddListener([&view] { view.BackButtonPushed(); });

    tp::ViewAnimationDef def;
    def.hiddenScale = 1.0f;
    def.hiddenOffset = {0.0f, -240.0f};  // rises from below the screen, as the item list does
    def.appearSeconds = 0.25f;
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}

// Builds one toggle per language in a shared group and stores each in the view's matching member.
// Choosing a language takes effect through OnToggleChange, while the button at the foot has its
// own handler.
UIBase& BuildLanguage(tp::GameObject& parent, const ui::ArtBook& art) {
    const PanelParts panel = Panel(parent, "Language", "PanelLanguage", 300.0f, art);
    tp::GameObject& go = *panel.sheet;
    auto& view = panel.root->AddComponent<PanelLanguageCR>();
    view.UIType = UIType::Language;
    view.SafeArea = true;
    Title(go, "Language", "Language_Title");

    // One group on the sheet joins the toggles, which makes them alternatives to each other and
    // not independent switches.
    auto& group = go.AddComponent<tp::ToggleGroup>();
    struct Choice {
        const char* name;
        const char* text;
        const char* key;
        // Address of the view's member for this toggle, filled at the end of the loop body.
        tp::Toggle** field;
    };
    const Choice choices[] = {
        {"ToggleJP", "日本語", "Language_Japanese", &view.ToggleJP},
        {"ToggleEN", "English", "Language_English", &view.ToggleEN},
    };
    // Toggles are 52 tall and 62 apart: 72 to 124 and 134 to 186. A third would end at 248 and run
    // into the close button at 218.
    float y = 72.0f;
    for (const Choice& c : choices) {
        tp::RectTransform& rect = ui::At(go, c.name, (kPanelWidth - kWide) / 2.0f, y, kWide, 52.0f);
        tp::Image& face =
            ui::AddImage(rect, art.Pick("Images/UI/ButtonMenuItem", "Images/UI/Button"), tp::Color::White());
        // The whole 260-wide face takes the tap, so the player need not hit the small box.
        face.raycastTarget = true;
        auto& toggle = rect.gameObject().AddComponent<tp::Toggle>();
        toggle.targetGraphic = &face;
        ui::AddImage(ui::At(rect.gameObject(), "Box", 16.0f, 10.0f, 28.0f, 28.0f),
                     art.Pick("Images/UI/ToggleBox", "Images/UI/Panel"), tp::Color::White());
        // The tick is an image separate from the box, so the toggle can show and hide it while the
        // box stays visible.
        toggle.graphic =
            &ui::AddImage(ui::At(rect.gameObject(), "Check", 16.0f, 8.0f, 30.0f, 30.0f),
                          art.Pick("Images/UI/ToggleCheck", "Images/UI/Panel"), tp::Color::White());
        Label(ui::At(rect.gameObject(), "Label", 54.0f, 0.0f, kWide - 70.0f, 48.0f), c.text, c.key,
              ui::style::Large, ui::style::PaperInk, tp::TextAnchor::MiddleLeft);
        // Joined before the listener is added, so a change of state caused by joining the group
        // cannot reach the view while it is still being built.
        toggle.SetGroup(&group);
        // Moving from one language to the other turns one toggle off and one on. Passing on just
        // the "on" side keeps the view from handling the same switch twice.
        toggle.onValueChanged.AddListener([&view](bool on) {
            if (on) view.OnToggleChange();
        });
        *c.field = &toggle;
        y += 62.0f;
    }
    BackButton(go, "ButtonLanguageOK", 218.0f, "Close", "Language_OK", art).onClick.AddListener([&view] {
        view.OnButtonPushed_OK();
    });
    view.SetAnimator(&PanelAnimator(*panel.root));
    return view;
}

// Builds a message and two link buttons inside a scrolling area, with the back button below it on
// the sheet.
UIBase& BuildContact(tp::GameObject& parent, const ui::ArtBook& art) {
    const PanelParts panel = Panel(parent, "Contact", "PanelContact", 340.0f, art);
    tp::GameObject& go = *panel.sheet;
    auto& view = panel.root->AddComponent<PanelContactCR>();
    view.UIType = UIType::Contact;
    view.SafeArea = true;
    Title(go, "Contact", "Contact_Title");

    tp::RectTransform* content = nullptr;
    // The content is as tall as the viewport, 188 units, so there is nothing to scroll as built.
    // The last button ends at 134 + 44 = 178; a further one would need a greater content height,
    // the fourth argument.
    view.ScrollRect = &Scrolling(go, 64.0f, 188.0f, 188.0f, content);
    // The view keeps the content object as well as the scroll area, unlike the settings panel,
    // which keeps the scroll area alone.
    view.Content = &content->gameObject();
    tp::GameObject& list = content->gameObject();
    const float width = kPanelWidth - 36.0f;
    Label(ui::At(list, "Message", 0.0f, 8.0f, width, 56.0f), "We would love to hear\nwhat you think.",
          "Contact_Message", ui::style::Body, ui::style::PaperInk);
    // The two link buttons are not stored in the view; their listeners are the only tie between
    // them.
    WideButton(list, "ButtonSocial", 12.0f, 78.0f, 260.0f, "Contact Us on Social Media", "Contact_Social",
               art)
        .onClick.AddListener([&view] { view.ButtonOpenTwitter_Pushed(); });
    WideButton(list, "ButtonBlog", 12.0f, 134.0f, 260.0f, "Developer Blog", "Contact_Blog", art)
        .onClick.AddListener([&view] { view.ButtonOpenBlog_Pushed(); });
    // Starts at 264, 12 units below the viewport's end at 64 + 188 = 252, and stays in place
    // because it is not part of the content.
    BackButton(go, "ButtonContactBack", 264.0f, "Back", "Contact_Back", art).onClick.AddListener([&view] {
        view.ButtonBack_Pushed();
    });
    view.SetAnimator(&PanelAnimator(*panel.root));
    return view;
}
