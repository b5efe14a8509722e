/*
 * Turns a scene into a flat list of draw commands in window pixels. ApplyScreen comes first,
 * because both later stages read the pixel rects and scales it hands to cameras and canvases.
 * DrawWorld then appends the main camera's background and sprites, and a CanvasPainter walks each
 * canvas tree after it, so canvases land on top. Both append to the same DrawList, whose order is
 * the paint order, and both must leave ClipPush and ClipPop balanced, or a clip would leak into
 * what follows. World coordinates run y up and the list y down, hence the flips.
 */
#include "engine/render/RenderPass.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/SpriteLibrary.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiNode.hpp"
#include "engine/ui/UiParts.hpp"

namespace tp {
namespace {

// Looks at the object's own flag only. Hidden ancestors need no check, because the tree walks stop
// at the first hidden object and never reach its children.
bool Visible(const GameObject& object) {
    return object.activeSelf() && !object.IsDestroyPending();
}

// ---- World objects ------------------------------------------------------------

struct WorldSprite {
    // Borrowed from the scene, and used only within one DrawWorld call.
    const SpriteRenderer* renderer;
    int order;
};

// Appends parents before their children and siblings in order. The stable sort in DrawWorld relies
// on this sequence to settle equal sorting orders.
void CollectSprites(const GameObject& object, std::vector<WorldSprite>& out) {
    if (!Visible(object)) return;
    for (const auto& c : object.components())
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get()); sr != nullptr && sr->enabled())
            out.push_back({sr, sr->sortingOrder});
    for (const auto& child : object.children()) CollectSprites(*child, out);
}

void DrawWorld(Scene& scene, const RenderTarget& target, DrawList& list) {
    const Camera* camera = Camera::Main(scene);
    // Leaves before the ClipPush below, so the clips stay balanced when there is no camera.
    if (camera == nullptr) return;
    const Rect area = camera->pixelRect();
    const float windowHeight = target.pixelSize.y;
    // The camera's rect has its origin at the bottom left, so its upper edge becomes the top of
    // the clip: in a window 800 high, an area with y 50 and height 600 ends at 650 and starts 150
    // from the top.
    const Rect clip{area.x, windowHeight - area.yMax(), area.width, area.height};
    DrawCommand push;
    push.kind = DrawCommand::Kind::ClipPush;
    push.dest = clip;
    list.commands.push_back(push);
    DrawCommand background;
    background.kind = DrawCommand::Kind::Rect;
    background.dest = clip;
    background.color = camera->backgroundColor;
    list.commands.push_back(background);

    std::vector<WorldSprite> sprites;
    for (const auto& root : scene.roots())
        if (root->GetComponent<Canvas>() == nullptr) CollectSprites(*root, sprites);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const WorldSprite& a, const WorldSprite& b) { return a.order < b.order; });

    const float ppu = camera->PixelsPerUnit();
    for (const WorldSprite& ws : sprites) {
        const SpriteRenderer& sr = *ws.renderer;
        if (sr.color.a <= 0.0f) continue;
        Vec2 size = sr.size;
        // One zero side is enough for the natural size to replace both. A 200 by 100 picture at
        // 100 pixelsPerUnit becomes 2 by 1 world units. If no size is found, the zero stays and
        // the sprite is dropped by the check on w and h below. The lower bound keeps a zero
        // pixelsPerUnit from dividing.
        if ((size.x == 0.0f || size.y == 0.0f) && target.sprites != nullptr && !sr.sprite.empty())
            if (auto natural = target.sprites->Size(sr.sprite))
                size = *natural / std::max(sr.pixelsPerUnit, 1e-4f);
        const Transform& t = sr.transform();
        const Vec3 scale = t.lossyScale();
        // A negative scale must not give a negative extent; its sign is carried by the flip flags
        // instead.
        const float w = std::abs(size.x * scale.x) * ppu;
        const float h = std::abs(size.y * scale.y) * ppu;
        if (w <= 0.0f || h <= 0.0f) continue;
        const Vec3 centre = camera->WorldToScreenPoint(t.position());
        DrawCommand cmd;
        cmd.kind = sr.sprite.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Image;
        cmd.dest = {centre.x - w * 0.5f, windowHeight - centre.y - h * 0.5f, w, h};
        cmd.color = sr.color;
        cmd.sprite = sr.sprite;
        // The two mirrorings cancel out: flipX on an object with a negative x scale draws
        // unflipped.
        cmd.flipX = sr.flipX != (scale.x < 0.0f);
        cmd.flipY = sr.flipY != (scale.y < 0.0f);
        // Negated because DrawCommand counts degrees clockwise on screen.
        cmd.rotationDegrees = -t.localRotationZ;
        list.commands.push_back(std::move(cmd));
    }
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::ClipPop;
    list.commands.push_back(pop);
}

// ---- Canvases -----------------------------------------------------------------

class CanvasPainter {
public:
    CanvasPainter(Canvas& canvas, const RenderTarget& target, DrawList& list)
        : _canvas(canvas), _target(target), _list(list) {}

    void Paint() {
        GameObject& root = _canvas.gameObject();
        // Runs before Visit, which reads the rects that layout may have moved.
        ApplyLayoutGroups(root);
        Clip(_canvas.Viewport().pixels);
        Visit(root, UiNode::Root(root, &_canvas.rectTransform()), 1.0f);
        Pop();
    }

private:
    void Clip(const Rect& window) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::ClipPush;
        cmd.dest = window;
        _list.commands.push_back(cmd);
    }
    void Pop() {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::ClipPop;
        _list.commands.push_back(cmd);
    }

    // Draws the object, then its children over it. Alpha is passed by value, so a group fades its
    // own subtree and not its siblings: a group at 0.5 inside another at 0.5 gives 0.25.
    void Visit(GameObject& object, const UiNode& node, float alpha) {
        const UiParts parts = GetUiParts(object);
        if (parts.group != nullptr) alpha *= std::clamp(parts.group->alpha, 0.0f, 1.0f);
        if (alpha <= 0.0f) return;  // nothing below can show
        if (Graphic* graphic = parts.graphic; graphic != nullptr && graphic->enabled()) {
            if (auto* image = dynamic_cast<Image*>(graphic))
                DrawImage(*image, node, alpha);
            else if (auto* text = dynamic_cast<Text*>(graphic))
                DrawText(*text, node, alpha);
        }
        // Pushed after the object's own graphic is drawn, so a mask cuts its children but not
        // itself. The early return on alpha lies before this push and cannot unbalance it.
        if (parts.mask) Clip(_canvas.CanvasToWindowRect(node.WorldRect()));
        for (const auto& child : object.children()) {
            if (!Visible(*child)) continue;
            Visit(*child, node.Child(*child, FastRectTransform(*child)), alpha);
        }
        if (parts.mask) Pop();
    }

    static Color Shade(Color base, const Graphic& g, float alpha) {
        Color c = MultiplyColor(base, g.tint());
        c.a *= alpha;
        return c;
    }

    void DrawImage(const Image& image, const UiNode& node, float alpha) {
        const Color color = Shade(image.color, image, alpha);
        if (color.a <= 0.0f) return;
        const Rect world = node.WorldRect();
        if (world.width <= 0.0f || world.height <= 0.0f) return;
        Rect dest = _canvas.CanvasToWindowRect(world);
        const RectTransform* rt = image.rectTransform();
        // The canvas pivot counts y upwards, so it is used as 1 - y in window space below.
        const Vec2 pivot = rt != nullptr ? rt->pivot() : Vec2{0.5f, 0.5f};
        if (image.preserveAspect && !image.sprite.empty() && _target.sprites != nullptr) {
            if (auto natural = _target.sprites->Size(image.sprite);
                natural && natural->x > 0 && natural->y > 0) {
                // The smaller ratio makes the whole picture fit, and the pivot shares out the
                // space left over. A 50 by 50 picture in a 200 by 100 box gets a fit of 2, so it
                // is 100 by 100, and pivot x 0.5 moves it 50 pixels right.
                const float fit = std::min(dest.width / natural->x, dest.height / natural->y);
                const float w = natural->x * fit;
                const float h = natural->y * fit;
                dest = {dest.x + (dest.width - w) * pivot.x, dest.y + (dest.height - h) * (1.0f - pivot.y), w,
                        h};
            }
        }
        DrawCommand cmd;
        cmd.kind = image.sprite.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Image;
        cmd.dest = dest;
        cmd.color = color;
        cmd.sprite = image.sprite;
        cmd.rotationDegrees = -image.transform().localRotationZ;
        cmd.pivot = {pivot.x, 1.0f - pivot.y};
        cmd.fill = image.fillMethod;
        cmd.fillAmount = image.fillAmount();
        cmd.fillOrigin = image.fillOrigin;
        cmd.fillClockwise = image.fillClockwise;
        cmd.flipX = node.worldScale.x < 0.0f;
        cmd.flipY = node.worldScale.y < 0.0f;
        _list.commands.push_back(std::move(cmd));
    }

    void DrawText(Text& text, const UiNode& node, float alpha) {
        if (text.text.empty()) return;
        const Color base = Shade(text.color, text, alpha);
        const float sx = std::abs(node.worldScale.x);
        const float sy = std::abs(node.worldScale.y);
        // The layout's measures are window pixels before the node's own scale, so widths and
        // heights below are multiplied by sx and sy.
        const TextLayout& layout = text.LayoutFor(_canvas, node.localRect.width);
        if (layout.lines.empty()) return;
        // DrawCommand promises a whole font size. Text that rounds to less than one pixel is not
        // drawn.
        const float pixelSize = std::round(text.PixelSize(_canvas) * sy);
        if (pixelSize < 1.0f || sx <= 0.0f) return;

        const Rect dest = _canvas.CanvasToWindowRect(node.WorldRect());
        // The alignment value counts a three by three grid row by row from the top left. Value 5
        // gives column 2 and row 1, so shareX is 1 (right) and shareY is 0.5 (middle).
        const int anchor = static_cast<int>(text.alignment);
        const float shareX = static_cast<float>(anchor % 3) * 0.5f;
        const float shareY = static_cast<float>(anchor / 3) * 0.5f;
        const float blockHeight = text.BlockHeight(layout) * sy;
        const float lineStep = layout.lineHeight * text.lineSpacing * sy;
        const float lineHeight = layout.lineHeight * sy;
        const float top = dest.y + (dest.height - blockHeight) * shareY;
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLine& line = layout.lines[i];
            // Rounded from the unrounded top for each line, so errors do not add up: from top 0, a
            // step of 10.4 puts lines at 0, 10, 21 and 31.
            const float y = std::round(top + static_cast<float>(i) * lineStep);
            const float x = dest.x + (dest.width - line.width * sx) * shareX;
            for (const TextRun& run : line.runs) {
                if (run.text.empty()) continue;
                Color color = base;
                if (run.hasColor) {
                    // A run's colour replaces the text's colour, whose alpha is already in base
                    // but not here. Multiplying it in makes coloured runs fade with the rest of
                    // the text.
                    color = Shade(run.color, text, alpha);
                    color.a *= text.color.a;
                }
                if (color.a <= 0.0f) continue;
                DrawCommand cmd;
                cmd.kind = DrawCommand::Kind::TextLine;
                cmd.dest = {std::round(x + run.x * sx), y, run.width * sx, lineHeight};
                cmd.color = color;
                cmd.text = run.text;
                cmd.font = text.font;
                cmd.fontPixelSize = pixelSize;
                _list.commands.push_back(std::move(cmd));
            }
        }
    }

    Canvas& _canvas;
    const RenderTarget& _target;
    DrawList& _list;
};

}  // namespace

void ApplyScreen(Scene& scene, const RenderTarget& target) {
    // The camera covers the window; the canvas's area, centred in it, keeps the world's scale.
    const CanvasViewport vp = ComputeViewport(target.pixelSize);
    const Rect window{0.0f, 0.0f, target.pixelSize.x, target.pixelSize.y};
    for (const auto& root : scene.roots()) {
        if (Canvas* canvas = root->GetComponent<Canvas>()) {
            canvas->SetScreen(target.pixelSize, target.text, target.sprites);
            continue;  // canvases are roots, and no camera lives in one
        }
        // The rect is the whole window, but the height that sets the scale is the canvas area's.
        // In a 720 by 1600 window the canvas scale is 2, so the camera gets 1280 and the extra
        // height shows more world rather than a larger one.
        for (Camera* camera : root->GetComponentsInChildren<Camera>(true))
            camera->SetPixelRect(window, vp.pixels.height);
    }
}

void BuildDrawList(Scene& scene, const RenderTarget& target, DrawList& list) {
    ApplyScreen(scene, target);
    list.Clear();
    // Clear empties only the commands, so the colour is set again for a list that is reused.
    list.clearColor = Color::Black();
    DrawWorld(scene, target, list);
    for (Canvas* canvas : CanvasesInDrawOrder(scene)) CanvasPainter(*canvas, target, list).Paint();
}

}  // namespace tp
