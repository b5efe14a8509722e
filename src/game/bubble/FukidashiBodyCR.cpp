/*
 * Measures the page's text, derives a body size from it and builds the bubble's background out of
 * plain and round images. Each LateUpdate runs Refresh, which picks the shape, asks TextSize for
 * the room needed and places the text. Layout runs only when shape or size has changed: PiecesOf
 * lists the pieces once, and Place applies that list to the outline layer and then to the fill
 * layer. Piece coordinates count from the body's lower-left corner, with y going up.
 */
#include "game/bubble/FukidashiBodyCR.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextLayout.hpp"
#include "game/bubble/FukidashiCR.hpp"

namespace {

constexpr const char* kDot = "Images/Fukidashi/Dot";

tp::Vec2 Max(tp::Vec2 a, tp::Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

std::string FukidashiBodyCR::TailSprite(FukidashiShapeType shape) {
    switch (shape) {
        case FukidashiShapeType::Hard:
            return "Images/Fukidashi/TailHard";
        case FukidashiShapeType::MokuMoku:
            return "Images/Fukidashi/TailMokuMoku";
        default:
            return "Images/Fukidashi/TailNormal";
    }
}

void FukidashiBodyCR::LateUpdate(float /*deltaTime*/) {
    Refresh();
}

// Works in canvas units: the layouts are made in pixels and divided by the canvas scale. Without a
// canvas or its metrics nothing can be measured, so the last prediction is returned.
tp::Vec2 FukidashiBodyCR::TextSize() {
    const tp::Canvas* canvas = Text->gameObject().GetComponentInParent<tp::Canvas>();
    if (canvas == nullptr || canvas->textMetrics() == nullptr) return _predicted;
    const float scale = canvas->scaleFactor();
    const std::string& page = Fukidashi != nullptr ? Fukidashi->_CurrentText : Text->text;
    // These three values are the cache key; without the test both layouts would be made again
    // every frame.
    if (page != _measuredText || Text->fontSize != _measuredFont || scale != _measuredScale) {
        // Sized once per page (and per font size) to the whole text, as the typing run
        // will break it and as a tap that completes the page shows it, so the bubble
        // does not grow while it types.
        _measuredText = page;
        _measuredFont = Text->fontSize;
        _measuredScale = scale;
        const tp::RectTransform* rt = Text->rectTransform();
        const tp::TextLayoutSettings settings{Text->font, Text->PixelSize(*canvas),
                                              (rt != nullptr ? rt->rect().width : 0.0f) * scale,
                                              Text->richText};
        tp::TextMetrics& metrics = *canvas->textMetrics();
        const tp::TextLayout typed =
            tp::LayoutText(FukidashiCR::TypedLayoutOf(*Text, page), settings, metrics);
        const tp::TextLayout whole = tp::LayoutText(page, settings, metrics);
        // Width and height are maximised separately, so they may come from different layouts: 120
        // x 40 typed and 140 x 20 whole give 140 x 40.
        _predicted = Max({typed.maxWidth / scale, Text->BlockHeight(typed) / scale},
                         {whole.maxWidth / scale, Text->BlockHeight(whole) / scale});
    }
    // Whatever the field shows now still has to fit.
    const tp::TextLayout& shown = Text->Layout();
    // The shown layout may have been made at another scale than the canvas has now, so it is
    // divided by its own; the canvas scale stands in while that is not positive.
    const float layoutScale = Text->layoutScale() > 0.0f ? Text->layoutScale() : scale;
    return Max(_predicted, {shown.maxWidth / layoutScale, Text->BlockHeight(shown) / layoutScale});
}

void FukidashiBodyCR::Refresh() {
    if (Text == nullptr || Mover == nullptr || OutlineLayer == nullptr || FillLayer == nullptr) return;
    FukidashiShapeType shape = FukidashiShapeType::Normal;
    if (Fukidashi != nullptr) {
        PagePtr page = Fukidashi->CurrentPageData();
        const PageList& pages = Fukidashi->ListPages();
        // Before the first page has started, the group's first page already decides the shape.
        if (!page && pages && !pages->empty()) page = pages->front();
        if (page) shape = page->FukidashiShape;
    }
    const tp::Vec2 text = TextSize();
    // With the default padding and MinWidth, a text of 100 x 20 gives max(168, 124) = 168 by 20 +
    // 18 = 38.
    const tp::Vec2 size{std::ceil(std::max(MinWidth, text.x + 2.0f * PaddingX)),
                        std::ceil(text.y + 2.0f * PaddingY)};
    if (tp::RectTransform* rt = Text->rectTransform()) {
        // The text block sits in the middle of the body; its lines start at its left.
        rt->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rt->SetPivot({0.0f, 1.0f});
        // This has to run before the early return below: texts 100 and 60 wide both give a body of
        // 168, but start at 34 and 54.
        rt->SetAnchoredPosition({std::round((size.x - text.x) * 0.5f), -PaddingY});
    }
    // _laidOut forces the first layout even if shape and size happen to equal the initial values.
    if (_laidOut && shape == _shape && size == _size) return;
    Layout(shape, size);
}

std::vector<FukidashiBodyCR::Piece> FukidashiBodyCR::PiecesOf(FukidashiShapeType shape, tp::Vec2 size) const {
    const float w = size.x;
    const float h = size.y;
    const tp::Vec2 centre{w * 0.5f, h * 0.5f};
    std::vector<Piece> pieces;
    switch (shape) {
        case FukidashiShapeType::Hard: {
            // A jagged edge: squares stood on their corners along every side, their
            // sizes alternating, so that their outer halves make the teeth.
            pieces.push_back({centre, size});
            const float step = 11.0f;
            int k = 0;
            auto edge = [&](tp::Vec2 from, tp::Vec2 to) {
                const float length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
                // Rounding the count fits whole steps to the side: a width of 168 gives 15 squares
                // 11.2 apart, a height of 38 gives 3.
                const int n = std::max(1, static_cast<int>(std::lround(length / step)));
                for (int i = 0; i < n; ++i) {
                    // t stops short of 1, so the end corner is left to the next edge, which starts
                    // there.
                    const float t = static_cast<float>(i) / static_cast<float>(n);
                    // k runs on from edge to edge, so the sizes keep alternating round the
                    // corners.
                    const float side = (k++ % 2 == 0) ? 9.0f : 12.5f;
                    pieces.push_back({from + (to - from) * t, {side, side}, false, 45.0f});
                }
            };
            edge({0, h}, {w, h});
            edge({w, h}, {w, 0});
            edge({w, 0}, {0, 0});
            edge({0, 0}, {0, h});
            break;
        }
        case FukidashiShapeType::MokuMoku: {
            // A cloud: puffs whose centres run round a rectangle a little inside the
            // body, so that they bulge out by a few units; the middle is filled.
            const float radius = std::min(11.0f, std::max(7.0f, h * 0.3f));
            // A full puff then reaches radius - inset = 5.5 units beyond the body at either
            // radius.
            const float inset = radius - 5.5f;
            const tp::Vec2 inner{w - 2.0f * inset, h - 2.0f * inset};
            pieces.push_back({centre, inner});
            const float step = radius * 1.25f;
            int k = 0;
            auto edge = [&](tp::Vec2 from, tp::Vec2 to) {
                const float length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
                // Rounding up keeps the centres at most 1.25 radii apart, so that neighbours
                // overlap, the smaller puffs included.
                const int n = std::max(1, static_cast<int>(std::ceil(length / step)));
                for (int i = 0; i < n; ++i) {
                    const float t = static_cast<float>(i) / static_cast<float>(n);
                    const float r = (k++ % 3 == 1) ? radius * 0.85f : radius;
                    pieces.push_back({from + (to - from) * t, {2.0f * r, 2.0f * r}, true});
                }
            };
            edge({inset, h - inset}, {w - inset, h - inset});
            edge({w - inset, h - inset}, {w - inset, inset});
            edge({w - inset, inset}, {inset, inset});
            edge({inset, inset}, {inset, h - inset});
            break;
        }
        default: {
            // A rounded rectangle: two crossed rectangles and a disc in each corner.
            const float r = std::min({10.0f, w * 0.5f, h * 0.5f});
            pieces.push_back({centre, {w - 2.0f * r, h}});
            pieces.push_back({centre, {w, h - 2.0f * r}});
            for (tp::Vec2 c :
                 {tp::Vec2{r, r}, tp::Vec2{w - r, r}, tp::Vec2{r, h - r}, tp::Vec2{w - r, h - r}})
                pieces.push_back({c, {2.0f * r, 2.0f * r}, true});
            break;
        }
    }
    return pieces;
}

void FukidashiBodyCR::Place(tp::GameObject& layer, std::vector<tp::Image*>& pool,
                            const std::vector<Piece>& pieces, float grow, tp::Color color) {
    // The pool only grows. Images left over from a shape with more pieces are switched off below
    // and used again later.
    while (pool.size() < pieces.size()) {
        tp::RectTransform& rt = tp::CreateUIObject(layer, "Piece");
        tp::Image& image = rt.gameObject().AddComponent<tp::Image>();
        image.raycastTarget = false;
        rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        pool.push_back(&image);
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        tp::Image& image = *pool[i];
        if (i >= pieces.size()) {
            image.gameObject().SetActive(false);
            continue;
        }
        const Piece& piece = pieces[i];
        image.gameObject().SetActive(true);
        image.sprite = piece.round ? kDot : "";
        image.color = color;
        tp::RectTransform& rt = *image.rectTransform();
        // The growth counts on both sides: with an Outline of 2, a 9-unit square becomes 13 in the
        // dark layer and shows 2 units all round the white one.
        rt.SetSizeDelta({piece.size.x + 2.0f * grow, piece.size.y + 2.0f * grow});
        rt.SetAnchoredPosition(piece.centre);
        image.transform().localRotationZ = piece.rotation;
    }
}

void FukidashiBodyCR::Layout(FukidashiShapeType shape, tp::Vec2 size) {
    _shape = shape;
    _size = size;
    _laidOut = true;
    Mover->SetSizeDelta(size);
    // One list serves both layers, so each white piece lies exactly over its dark one.
    const std::vector<Piece> pieces = PiecesOf(shape, size);
    Place(*OutlineLayer, _outlinePieces, pieces, Outline, OutlineColor);
    Place(*FillLayer, _fillPieces, pieces, 0.0f, FillColor);
    const std::string tail = TailSprite(shape);
    for (tp::Image* image : Tails) {
        if (image == nullptr) continue;
        image->sprite = tail;
        // A cloud's tail floats free of the body; the others join it seamlessly.
        for (const auto& child : image->gameObject().children())
            child->SetActive(shape != FukidashiShapeType::MokuMoku);
    }
}
