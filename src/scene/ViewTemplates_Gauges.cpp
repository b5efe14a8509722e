// The main gauges and the money display.

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/views/GuageAController.hpp"
#include "game/views/GuageBController.hpp"
#include "game/views/MainGuagesCR.hpp"
#include "game/views/TextMoneyController.hpp"
#include "scene/ViewTemplates.hpp"

namespace {

// Horizontal layout shared by the three rows: the icon spans 12 to 30, the 42-wide label runs from
// 34 to 76, and bars and circles start at 78, which leaves 2 units after the label. Widening the
// label means moving kBarX too.
constexpr float kLabelX = 34.0f;
constexpr float kBarX = 78.0f;
constexpr float kBarWidth = 238.0f;
constexpr float kBarHeight = 12.0f;
constexpr float kCircle = 22.0f;
// Distance from one circle's left edge to the next, so the gap is 30 - 22 = 8 units.
constexpr float kCircleStep = 30.0f;

// One row's icon and label, `top` below the panel's top edge; rows are 22 units tall.
// The label comes from the string table under `key`.
void RowHead(tp::GameObject& parent, const ui::ArtBook& art, const std::string& name, const char* key,
             float top, const char* icon) {
    // `name` does three jobs: it prefixes the object names, completes the picture path and is the
    // label's first text. "HP" gives HPIcon, HPLabel and Images/UI/IconHP, so renaming a row also
    // changes which picture is asked for.
    ui::AddImage(ui::At(parent, name + "Icon", 12.0f, top + 2.0f, 18.0f, 18.0f),
                 art.Pick(std::string("Images/UI/Icon") + name, icon), tp::Color::White());
    ui::Localize(ui::AddText(ui::At(parent, name + "Label", kLabelX, top, 42.0f, 22.0f), name,
                             ui::style::Small, ui::style::PaperInk),
                 key);
}

// A bar: its track, then the bar whose own image the controller fills.
GuageAController& Bar(tp::GameObject& parent, const ui::ArtBook& art, const std::string& name, float top,
                      tp::Color color, float maxValue) {
    // Centres the 12-unit bar in its 22-unit row. With top = 8 the offset is 5, so the bar spans
    // 13 to 25 inside a row of 8 to 30.
    const float y = top + (22.0f - kBarHeight) * 0.5f;
    // Track and bar have the same rectangle. The track must be created first, because later
    // siblings are drawn over earlier ones.
    tp::Image& track = ui::AddImage(ui::At(parent, name + "BG", kBarX, y, kBarWidth, kBarHeight),
                                    art.Pick("Images/UI/BarBG", "Images/Shapes/Bar"), tp::Color::White());
    tp::Image& bar = ui::AddImage(ui::At(parent, name + "Bar", kBarX, y, kBarWidth, kBarHeight),
                                  art.Pick("Images/UI/BarFill", "Images/Shapes/Bar"), color);
    bar.fillMethod = tp::FillMethod::Horizontal;
    bar.fillOrigin = 0;
    bar.SetFillAmount(0.0f);  // a new bar grows to its value
    // The controller sits on the bar's own object and is handed plain pointers to both images, so
    // neither image may be destroyed while the controller still uses it.
    auto& guage = bar.gameObject().AddComponent<GuageAController>();
    guage.MAX_VALUE = maxValue;
    guage._ImageGuage = &bar;
    guage._ImageBG = &track;
    return guage;
}

}  // namespace

// Builds the panel from three rows at tops 8, 34 and 60, each 22 tall with 4 units between them.
// Every part the view changes later is handed over as a pointer, and the animator is attached
// last, once the parts exist.
UIBase& BuildMainGuages(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root = ui::TopBand(parent, "MainGuages", 8.0f, 92.0f, 10.0f);
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<MainGuagesCR>();
    view.UIType = UIType::MainGuages;
    view.SafeArea = true;
    ui::AddImage(ui::Fill(go, "Panel"), art.Pick("Images/UI/PanelSmall", "Images/UI/Panel"),
                 tp::Color::White());

    RowHead(go, art, "HP", "Gauge_HP", 8.0f, "Images/Shapes/Heart");
    // HP starts at 1000 and has no upper limit: the bar is full from 1000 up.
    view.GuageHP = &Bar(go, art, "HP", 8.0f, ui::style::GaugeHP, 1000.0f);

    // The EXP icon, label and bar get a parent of their own, so switching that one object off
    // hides the whole row. RowHead and Bar therefore receive expRow here instead of go.
    tp::GameObject& expRow = ui::Fill(go, "GuageExp").gameObject();
    view.GuageExpParent = &expRow;
    RowHead(expRow, art, "EXP", "Gauge_EXP", 34.0f, "Images/Shapes/Star");
    // 10000 EXP starts an ending.
    view.GuageEXP = &Bar(expRow, art, "EXP", 34.0f, ui::style::GaugeEXP, 10000.0f);
    // Starts at the same left edge and top as the EXP label, so the two are meant to show in turn.
    // Its parent is go and not expRow, otherwise hiding the EXP row would hide this text with it.
    view.TextEndless = &ui::Localize(ui::AddText(ui::At(go, "TextEndless", kLabelX, 34.0f, 200.0f, 22.0f),
                                                 "Endless", ui::style::Small, ui::style::AmberDark),
                                     "Gauge_Endless");
    view.TextEndless->gameObject().SetActive(false);

    RowHead(go, art, "EN", "Gauge_EN", 60.0f, "Images/Shapes/Bolt");
    // One controller drives all five circles, so it sits on the panel's object and not on a circle
    // as the bars' controllers do.
    auto& en = go.AddComponent<GuageBController>();
    en.BlueColor = ui::style::GaugeEN;
    en.RedColor = ui::style::GaugeENLow;
    const std::string circleBG = art.Pick("Images/UI/CircleBG", "Images/Shapes/Circle");
    const std::string circle = art.Pick("Images/UI/CircleFill", "Images/Shapes/Circle");
    // Circle i starts at 78 + 30 * i: the first at 78, the last at 198, ending at 220. Both lists
    // are filled in the same pass, so index i means the same circle in each; keep the two
    // push_back calls together.
    for (int i = 0; i < 5; ++i) {
        const float x = kBarX + static_cast<float>(i) * kCircleStep;
        const std::string n = std::to_string(i);
        tp::Image& bg = ui::AddImage(ui::At(go, "ENCircleBG" + n, x, 60.0f, kCircle, kCircle), circleBG,
                                     tp::Color::White());
        tp::Image& fill =
            ui::AddImage(ui::At(go, "ENCircle" + n, x, 60.0f, kCircle, kCircle), circle, en.BlueColor);
        fill.fillMethod = tp::FillMethod::Radial360;
        fill.fillOrigin = 2;  // from the top, clockwise
        fill.SetFillAmount(0.0f);
        en._ImageBGs.push_back(&bg);
        en._ImageGuages.push_back(&fill);
    }
    view.GuageEN = &en;

    // Right-aligned in the energy row, clear of the circles. It starts inactive, so the first text
    // is not seen until something switches the object on.
    view.TextLoops = &ui::AddText(ui::AtRight(go, "TextLoops", 12.0f, 60.0f, 90.0f, 22.0f), "Loops:0",
                                  ui::style::Small, ui::style::PaperInkSoft, tp::TextAnchor::MiddleRight);
    view.TextLoops->gameObject().SetActive(false);

    // While hidden the panel is at 60% size and 24 units higher than its place, since a positive y
    // offset points up.
    tp::ViewAnimationDef def;
    def.hiddenScale = 0.6f;
    def.hiddenOffset = {0.0f, 24.0f};
    auto controller = tp::CreateShowController(def);
    // The controller is made by hand here, where the other views pass the definition straight to
    // CreateViewAnimator, because this one carries three extra parameters. They are looked up by
    // name, so the spelling has to match the code that sets them.
    controller->AddInt("Loops").AddBool("Endless").AddBool("ENRed");
    view.SetAnimator(&tp::CreateViewAnimator(go, controller));
    return view;
}

// Builds the money plate: panel first, then coin and amount on top of it. The coin spans 10 to 30
// and the amount 36 to 140, leaving 10 units at the right of the 150-wide plate. Being
// right-aligned, the amount grows leftwards towards the coin as digits are added.
UIBase& BuildTextMoney(tp::GameObject& parent, const ui::ArtBook& art) {
    tp::RectTransform& root = ui::AtRight(parent, "TextMoney", 10.0f, 106.0f, 150.0f, 32.0f);
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<TextMoneyController>();
    view.UIType = UIType::TextMoney;
    view.SafeArea = true;
    ui::AddImage(ui::Fill(go, "Panel"), art.Pick("Images/UI/PanelSmall", "Images/UI/Panel"),
                 tp::Color::White());
    ui::AddImage(ui::At(go, "Coin", 10.0f, 6.0f, 20.0f, 20.0f),
                 art.Pick("Images/UI/Coin", "Images/Shapes/Coin"), tp::Color::White());
    view.TextMoney = &ui::AddText(ui::At(go, "Money", 36.0f, 0.0f, 104.0f, 32.0f), "0", ui::style::Large,
                                  ui::style::PaperInk, tp::TextAnchor::MiddleRight);
    tp::ViewAnimationDef def;
    def.hiddenScale = 0.6f;
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}
