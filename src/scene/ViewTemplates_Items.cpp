// The item list along the bottom of the screen and the item detail card.

#include <string>

#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/views/PanelItemDetailCR.hpp"
#include "game/views/ScrollController.hpp"
#include "game/views/ScrollThumbCR.hpp"
#include "game/views/ScrollViewController.hpp"
#include "scene/ViewTemplates.hpp"

namespace {

// These sizes are tied to the viewport in BuildScrollView. Four columns need 4 * 72 + 3 * 6 = 306
// units, exactly its width, and two rows with 3 units of padding above and below need 150 + 6 =
// 156, exactly its height. Change a size here and the viewport must follow.
constexpr float kCell = 72.0f;
constexpr float kCellGap = 6.0f;
constexpr float kPicture = 56.0f;
// The item pictures are drawn at 128 units; a cell shows them at 56.
constexpr float kItemArtSize = 128.0f;

// A cell: its frame takes the tap; the item picture, sized to its own picture by
// the list, is shown scaled into the frame.
ScrollViewController::Cell MakeCell(tp::GameObject& content, const std::string& frame) {
    tp::RectTransform& rt = tp::CreateUIObject(content, "Cell");
    // The same constant feeds the grid's cellSize, so a cell has its final size before the grid
    // places it.
    rt.SetSizeDelta({kCell, kCell});
    tp::Button& button = ui::AddButton(rt, frame);
    button.transition = tp::Selectable::Transition::ColorTint;
    // The holder keeps a fixed 56-unit square in the middle of the frame, while the picture inside
    // it may be resized freely.
    tp::RectTransform& holder = ui::Centred(rt.gameObject(), "Holder", {0.5f, 0.5f}, {kPicture, kPicture});
    tp::RectTransform& picture =
        ui::Centred(holder.gameObject(), "Picture", {0.5f, 0.5f}, {kItemArtSize, kItemArtSize});
    // The scale is 56 / 128 = 0.4375 and applies on top of whatever size the list gives the
    // picture: 128 units show as 56, and 64 would show as 28. Shrinking by scale and not by size
    // is what lets the list set the picture's own size without undoing the fit.
    picture.transform().localScale = {kPicture / kItemArtSize, kPicture / kItemArtSize, 1.0f};
    tp::Image& image = ui::AddImage(picture, "", tp::Color::White());
    image.preserveAspect = true;
    // The order matters: the button fills the first member of Cell and the picture the second.
    return {&button, &image};
}

}  // namespace

// Builds the talk button, the framed viewport with its scrolling grid, and the scroll bar, but no
// cells. The view receives the content object and a template function, and makes cells with these
// when it needs them; the grid then places each one and sets the content's height.
UIBase& BuildScrollView(tp::GameObject& parent, const ui::ArtBook& art) {
    // The strip along the bottom, with the random-talk button standing on its top right.
    tp::RectTransform& root = ui::AtBottom(parent, "ScrollView", 0.0f, 0.0f, 360.0f, 240.0f);
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<ScrollViewController>();
    view.UIType = UIType::ScrollView;
    view.SafeArea = true;

    // Spans 2 to 54 from the top, so it stays clear of the list frame, which starts at 60.
    tp::Button& talk = ui::AddButton(ui::AtRight(go, "ButtonRandomTalk", 12.0f, 2.0f, 52.0f, 52.0f),
                                     art.Pick("Images/UI/ButtonTalk", "Images/UI/Button"));
    // The listener holds a reference to the view, not a copy, so the view has to live as long as
    // the button can be pressed. The other listeners here work the same way.
    talk.onClick.AddListener([&view] { view.OnButtonPushed_RandomTalk(); });

    tp::RectTransform& frame = ui::At(go, "Frame", 0.0f, 60.0f, 360.0f, 180.0f);
    view._itemDetailFrame =
        &ui::AddImage(frame, art.Pick("Images/UI/ListFrame", "Images/UI/Panel"), tp::Color::White());
    // The frame catches the pointer, so a drag that starts between cells still scrolls.
    view._itemDetailFrame->raycastTarget = true;

    // Four columns of cells, two rows in sight.
    tp::RectTransform& viewport = ui::At(frame.gameObject(), "Viewport", 14.0f, 18.0f, 306.0f, 156.0f);
    // The image is fully transparent and is there to be hit: it gives the viewport, which carries
    // the ScrollRect, a surface that takes the pointer in the 6-unit gaps between cells.
    ui::AddImage(viewport, "", tp::Color{0, 0, 0, 0}).raycastTarget = true;
    // Clips the content to the viewport, so rows scrolled out of the 156 units in sight do not
    // show over the frame.
    viewport.gameObject().AddComponent<tp::RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<tp::ScrollRect>();
    scroll.vertical = true;
    scroll.horizontal = false;
    scroll.scrollSensitivity = kCell + kCellGap;  // a notch moves one row

    tp::RectTransform& content = tp::CreateUIObject(viewport.gameObject(), "Content");
    // Anchored along the viewport's top edge with the pivot at the top, so the content is as wide
    // as the viewport and grows downwards. With a centred pivot a new row would push the first one
    // up out of sight.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    auto& grid = content.gameObject().AddComponent<tp::GridLayoutGroup>();
    grid.cellSize = {kCell, kCell};
    grid.spacing = {kCellGap, kCellGap};
    grid.constraint = tp::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.padding.top = 3.0f;
    grid.padding.bottom = 3.0f;
    // The content starts with no height, and this makes the grid supply it. Five items take two
    // rows, 3 + 72 + 6 + 72 + 3 = 156, which just fits; nine take three rows, 234, and leave 78
    // units to scroll.
    grid.fitHeightToChildren = true;
    // The scroll area and the view must point at the same object: one moves it, the other fills
    // it.
    scroll.content = &content;
    view._content = &content;
    const std::string cellFrame = art.Pick("Images/UI/ItemCell", "Images/UI/Button");
    // The frame's path is captured by value because the function outlives this call, and the local
    // string and possibly `art` are gone by the time a cell is made. The inner `parent` hides the
    // outer one, so a cell goes under whatever object the caller passes.
    view.CellTemplate = [cellFrame](tp::GameObject& parent) { return MakeCell(parent, cellFrame); };

    // Sits on the content and needs both the viewport and the scroll area, so it can only be wired
    // once those exist.
    auto& centre = content.gameObject().AddComponent<ScrollController>();
    centre.scrollViewTfm = &viewport;
    centre.scrollRect = &scroll;

    // Stands to the right of the viewport, which ends at 14 + 306 = 320. The thumb is a child of
    // the track, so its position is measured from the track; at 40 units in a track of 140 it has
    // 100 units to travel.
    tp::RectTransform& track = ui::At(frame.gameObject(), "ScrollTrack", 334.0f, 26.0f, 6.0f, 140.0f);
    ui::AddImage(track, art.Pick("Images/UI/ScrollTrack"), ui::style::Track);
    tp::RectTransform& thumb = ui::At(track.gameObject(), "ScrollThumb", 0.0f, 0.0f, 6.0f, 40.0f);
    ui::AddImage(thumb, art.Pick("Images/UI/ScrollThumb"), ui::style::Amber);
    auto& follower = frame.gameObject().AddComponent<ScrollThumbCR>();
    follower.scrollRect = &scroll;
    follower.track = &track;
    follower.thumb = &thumb;

    // A hidden scale of 1 means no change of size, so the list only slides.
    tp::ViewAnimationDef def;
    def.hiddenScale = 1.0f;
    def.hiddenOffset = {0.0f, -200.0f};  // rises from below the screen
    def.appearSeconds = 0.3f;
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}

// Builds the card from top to bottom: picture, name, description, two number plates and two
// buttons. The texts and the picture are placeholders whose pointers go to the view, which fills
// them in for the chosen item.
UIBase& BuildItemDetail(tp::GameObject& parent, const ui::ArtBook& art) {
    // A card over the middle of the screen; the picture sits in its window (y 30..170).
    tp::RectTransform& root =
        ui::Centred(parent, "ItemDetail", {0.5f, 0.5f}, {320.0f, 460.0f}, {0.0f, 20.0f});
    tp::GameObject& go = root.gameObject();
    auto& view = go.AddComponent<PanelItemDetailCR>();
    view.UIType = UIType::ItemDetail;
    view.SafeArea = true;
    // The card takes the pointer, so nothing under it is tapped through it.
    ui::AddImage(ui::Fill(go, "Panel"), art.Pick("Images/UI/PanelLarge", "Images/UI/Panel"),
                 tp::Color::White())
        .raycastTarget = true;

    // The window is 160 by 128, so the 128-unit picture fills its height and leaves 16 units free
    // at each side.
    tp::RectTransform& window = ui::At(go, "Window", 80.0f, 36.0f, 160.0f, 128.0f);
    tp::RectTransform& picture =
        ui::Centred(window.gameObject(), "ImageItem", {0.5f, 0.5f}, {128.0f, 128.0f});
    view.ImageItem = &ui::AddImage(picture, "", tp::Color::White());
    view.ImageItem->preserveAspect = true;

    view.TextName = &ui::AddText(ui::At(go, "TextName", 20.0f, 198.0f, 280.0f, 30.0f), "",
                                 ui::style::Large + 2, ui::style::PaperInk, tp::TextAnchor::MiddleCenter);
    view.TextDetail = &ui::AddText(ui::At(go, "TextDetail", 24.0f, 232.0f, 272.0f, 56.0f), "",
                                   ui::style::Body, ui::style::PaperInkSoft, tp::TextAnchor::UpperCenter);
    view.TextDetail->lineSpacing = 1.1f;

    // Price and send count, each on its own plate: a label at the left, the number large at the right.
    struct Row {
        const char* name;
        const char* label;
        const char* key;
        tp::Color color;
        // Address of the view's own text pointer. The loop writes the new text through it, which
        // lets one loop body fill a different member for each row.
        tp::Text** field;
    };
    // Price has to stay first, because the coin is put on the first plate made. There is room for
    // two rows: plates span 294 to 334 and 338 to 378, and a third would reach 422, over the
    // buttons that start at 392.
    const Row rows[] = {
        {"Price", "Price", "ItemDetail_Price", ui::style::Rust, &view.TextPrice},
        {"SendCount", "Times Sent", "ItemDetail_SendCount", ui::style::Teal, &view.TextSendCount},
    };
    float top = 294.0f;
    tp::RectTransform* pricePlate = nullptr;
    const std::string plate = art.Pick("Images/UI/PanelSmall", "Images/UI/Panel");
    for (const Row& row : rows) {
        tp::RectTransform& box = ui::At(go, std::string(row.name) + "Plate", 30.0f, top, 260.0f, 40.0f);
        ui::AddImage(box, plate, tp::Color::White());
        // Remembers the first plate alone. The coin code below uses this pointer without a check,
        // so the table must not be empty.
        if (pricePlate == nullptr) pricePlate = &box;
        ui::Localize(ui::AddText(ui::At(box.gameObject(), "Label", 14.0f, 2.0f, 150.0f, 36.0f), row.label,
                                 ui::style::Body, ui::style::PaperInkSoft),
                     row.key);
        *row.field = &ui::AddText(
            ui::AtRight(box.gameObject(), std::string("Text") + row.name, 14.0f, 2.0f, 90.0f, 36.0f), "0",
            ui::style::Large + 2, row.color, tp::TextAnchor::MiddleRight);
        top += 44.0f;
    }
    // The coin marks the price as money at a glance.
    ui::AddImage(ui::AtRight(pricePlate->gameObject(), "Coin", 108.0f, 10.0f, 20.0f, 20.0f),
                 art.Pick("Images/UI/Coin", "Images/Shapes/Coin"), tp::Color::White());

    // The buttons share a line: this one spans 22 to 142 and Send 148 to 298, leaving 6 units
    // between them.
    tp::Button& back = ui::AddButton(ui::At(go, "ButtonDetailBack", 22.0f, 392.0f, 120.0f, 52.0f),
                                     art.Pick("Images/UI/ButtonSecondary", "Images/UI/Button"));
    ui::Localize(ui::AddText(ui::Fill(back.gameObject(), "Label", 0.0f), "Back", ui::style::Body + 1,
                             ui::style::Ink, tp::TextAnchor::MiddleCenter),
                 "ItemDetail_Back");
    // Set on this button and not on Send, so the back key leaves the card and cannot send an item.
    back.answersBackKey = true;
    back.onClick.AddListener([&view] { view.backButtonPushed(); });
    tp::Button& send = ui::AddButton(ui::AtRight(go, "ButtonSend", 22.0f, 392.0f, 150.0f, 52.0f),
                                     art.Pick("Images/UI/ButtonPrimary", "Images/UI/Button"));
    ui::Localize(ui::AddText(ui::Fill(send.gameObject(), "Label", 0.0f), "Send", ui::style::Large,
                             ui::style::Ink, tp::TextAnchor::MiddleCenter),
                 "ItemDetail_Send");
    send.onClick.AddListener([&view] { view.sendButtonPushed(); });

    // The card leaves a little faster than it arrives, 0.15 against 0.2 seconds, growing from and
    // shrinking to 80% size.
    tp::ViewAnimationDef def;
    def.hiddenScale = 0.8f;
    def.appearSeconds = 0.2f;
    def.disappearSeconds = 0.15f;
    view.SetAnimator(&tp::CreateViewAnimator(go, def));
    return view;
}
