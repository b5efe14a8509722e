// Building one frame's draw list for a screenful of UI: a background, a gauge
// panel, a scrolling grid of 28 item cells with buttons, a menu column and a speech
// bubble; about 150 elements, 20 of them texts (Japanese and English).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderPass.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

namespace {

using namespace tp;

// Advance widths without a font: half an em for ASCII, a whole one for the rest.
class BenchMetrics : public TextMetrics {
public:
    // Reads bytes, not characters. Continuation bytes, 0x80 to 0xBF, add nothing, so a multi-byte
    // character counts once, by its lead byte. At size 14 "設定" is 2 ems, or 28; at size 10 "EXP"
    // is 1.5 ems, or 15.
    float MeasureWidth(std::string_view utf8, std::string_view, float pixelSize) override {
        float ems = 0.0f;
        for (unsigned char c : utf8) {
            if (c < 0x80)
                ems += 0.5f;
            else if (c >= 0xC0)
                ems += 1.0f;
        }
        return ems * pixelSize;
    }
    float LineHeight(std::string_view, float pixelSize) override { return 1.25f * pixelSize; }
};

// Sets size and position only; the anchors and pivot keep their defaults, so an element that has
// to stretch sets them itself.
RectTransform& Element(GameObject& parent, const char* name, Vec2 size, Vec2 at) {
    RectTransform& rt = CreateUIObject(parent, name);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return rt;
}

// Returns the component, still owned by the scene, so that callers can set a fill method or add to
// its object in the same expression.
Image& AddImage(GameObject& parent, const char* name, Vec2 size, Vec2 at, const char* sprite) {
    Image& image = Element(parent, name, size, at).gameObject().AddComponent<Image>();
    image.sprite = sprite;
    return image;
}

Text& AddText(GameObject& parent, const char* name, Vec2 size, Vec2 at, std::string text, int fontSize = 10) {
    Text& t = Element(parent, name, size, at).gameObject().AddComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    return t;
}

// Not to be copied or moved: `target` points at this object's own `metrics`. The pointers in
// `texts` belong to components of `scene` and are good only as long as it lives.
struct Screenful {
    Scene scene;
    BenchMetrics metrics;
    // The last field, the sprite library, is null, so the pass runs without one and the sprite
    // names above are never looked up in a library.
    RenderTarget target{{1080, 1920}, &metrics, nullptr};
    std::vector<Text*> texts;

    Screenful() {
        // Lives until the constructor returns, so the components' lifecycle calls wait until the
        // whole tree is built.
        auto deferred = scene.DeferLifecycle();
        GameObject& eye = scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
        scene.CreateObject("Sison").AddComponent<SpriteRenderer>().sprite = "Images/Sison";
        scene.CreateObject("Machine").AddComponent<SpriteRenderer>().sprite = "Images/Machine";

        Canvas& canvas = CreateCanvas(scene);
        GameObject& root = canvas.gameObject();
        RectTransform& safe = CreateUIObject(root, "SafeArea");
        // Anchors on opposite corners with a zero size delta make the safe area exactly as large
        // as the canvas.
        safe.SetAnchors({0, 0}, {1, 1});
        safe.SetSizeDelta({0, 0});
        GameObject& panel = safe.gameObject();

        // Gauges: HP, EXP bars and five EN circles with their labels.
        GameObject& gauges = Element(panel, "Gauges", {340, 80}, {0, 270}).gameObject();
        gauges.AddComponent<CanvasGroup>();
        // Row 0 lies at height 20 and row 1 at -4. The bar has the same rectangle as its
        // background, and the label shares their height.
        for (int i = 0; i < 2; ++i) {
            AddImage(gauges, "BarBG", {200, 16}, {20, 20.0f - 24 * i}, "Images/UI/BarBG");
            AddImage(gauges, "Bar", {200, 16}, {20, 20.0f - 24 * i}, "Images/UI/Bar").fillMethod =
                FillMethod::Horizontal;
            texts.push_back(
                &AddText(gauges, "Label", {60, 16}, {-120, 20.0f - 24 * i}, i == 0 ? "HP" : "EXP"));
        }
        for (int i = 0; i < 5; ++i) {
            AddImage(gauges, "CircleBG", {20, 20}, {-60.0f + 25 * i, -30}, "Images/UI/CircleBG");
            AddImage(gauges, "Circle", {20, 20}, {-60.0f + 25 * i, -30}, "Images/UI/Circle").fillMethod =
                FillMethod::Radial360;
        }
        texts.push_back(&AddText(gauges, "Loops", {80, 16}, {120, -30}, "Loops:3"));
        texts.push_back(&AddText(gauges, "Money", {120, 20}, {100, 30}, "12345", 12));

        // The item list: a masked viewport with a grid of 28 cells.
        RectTransform& view = Element(panel, "ScrollView", {340, 200}, {0, -200});
        view.gameObject().AddComponent<Image>().sprite = "Images/UI/Frame";
        view.gameObject().AddComponent<RectMask>();
        ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
        RectTransform& content = CreateUIObject(view.gameObject(), "Content");
        // Anchored along the viewport's top edge with the pivot at the top centre, so the content
        // takes the viewport's width and grows downwards as the grid sets its height.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        GridLayoutGroup& grid = content.gameObject().AddComponent<GridLayoutGroup>();
        // Four cells and their gaps take 280 of the 340 width, and a fifth would need 352. At four
        // a row the 28 cells make 7 rows, 496 high, in a viewport of 200, so much of the list lies
        // outside the mask.
        grid.cellSize = {64, 64};
        grid.spacing = {8, 8};
        grid.fitHeightToChildren = true;
        scroll.content = &content;
        for (int i = 0; i < 28; ++i) {
            // The position is left at zero because the grid places the cells.
            Image& cell = AddImage(content.gameObject(), "Cell", {64, 64}, {}, "Images/Items/Water");
            cell.gameObject().AddComponent<Button>();
            // With the icon out of raycasts, a hit at its place goes to the cell, which carries
            // the button.
            AddImage(cell.gameObject(), "Icon", {48, 48}, {}, "Images/Items/Water").raycastTarget = false;
        }

        // A menu column of buttons with captions.
        GameObject& menu = Element(panel, "Menu", {200, 300}, {0, 0}).gameObject();
        // Five buttons 40 high with gaps of 6 take 224 of the menu's 300.
        menu.AddComponent<VerticalLayoutGroup>().spacing = 6;
        const char* captions[] = {"設定", "エンディング一覧", "Language", "お問い合わせ", "Close"};
        for (const char* caption : captions) {
            Image& button = AddImage(menu, "Button", {180, 40}, {}, "Images/UI/Button");
            button.gameObject().AddComponent<Button>();
            texts.push_back(&AddText(button.gameObject(), "Caption", {160, 30}, {}, caption, 14));
            // back() is the caption pushed on the line before, so these two lines must stay
            // together.
            texts.back()->alignment = TextAnchor::MiddleCenter;
        }

        // A speech bubble with a long wrapped page and a few small texts.
        GameObject& bubble = Element(root, "Fukidashi", {240, 90}, {0, 120}).gameObject();
        bubble.AddComponent<CanvasGroup>().alpha = 0.9f;
        AddImage(bubble, "Body", {240, 90}, {}, "Images/UI/Fukidashi");
        AddImage(bubble, "CursolUp", {20, 16}, {0, 50}, "Images/UI/CursolUp");
        texts.push_back(&AddText(bubble, "Text", {220, 70}, {},
                                 "……なんだこれ。<color=red>水</color>だ。これは、とても冷たい水だ！ "
                                 "Thank you for the water, it tastes like the old days."));
        // The step of 14 equals the height of a text, so the ten lines stack from -40 down to -166
        // without overlapping.
        for (int i = 0; i < 10; ++i)
            texts.push_back(&AddText(panel, "Small", {100, 14}, {-120.0f, -40.0f - 14 * i},
                                     "Point +" + std::to_string(i), 8));

        // Plain decoration up to about 150 elements.
        for (int i = 0; i < 40; ++i) AddImage(root, "Deco", {8, 8}, {-170.0f + 8 * i, -310}, "Images/UI/Dot");
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    Screenful s;
    DrawList list;
    // An untimed first build, so one-time work and the growth of the list stay out of the figures.
    // Nothing in the scene changes afterwards, so the loop times a rebuild of an unchanged screen.
    BuildDrawList(s.scene, s.target, list);
    for (auto _ : state) {
        BuildDrawList(s.scene, s.target, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    // Read after the loop, from the last list built. The texts add up to 20: two bar labels,
    // loops, money, five captions, the bubble's page and ten small ones.
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["texts"] = static_cast<double>(s.texts.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// The worst case: every text changes every frame and is laid out again.
void BM_BuildDrawListAllTextsChanged(benchmark::State& state) {
    Screenful s;
    // The untouched texts, in the order of `texts`. Each frame starts again from these, so the
    // digits do not pile up.
    std::vector<std::string> originals;
    for (Text* t : s.texts) originals.push_back(t->text);
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The last digit of the frame number differs from one frame to the next, so no text
        // repeats its previous value, while its length stays the same: "HP1", "HP2", and "HP0" at
        // frame 10. Putting the strings together is part of the measured time.
        for (size_t i = 0; i < s.texts.size(); ++i)
            s.texts[i]->text = originals[i] + std::to_string(frame % 10);
        BuildDrawList(s.scene, s.target, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
}
BENCHMARK(BM_BuildDrawListAllTextsChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
