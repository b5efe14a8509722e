/*
 * Checks the flat list of draw commands that a scene turns into: their order, their window pixel
 * rectangles and the colours, fills and flips they carry. Tests set up elements in a RenderScene,
 * call Draw() and compare first the kinds, then single commands by index. Clip pushes and pops
 * bracket what they limit, and world sprites come in a bracket of their own before the canvas.
 * Picture sizes come from an in-memory table, so no image files are needed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "UiTestScene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderPass.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/SpriteLibrary.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace tp {
namespace {

using Kind = DrawCommand::Kind;

// Pictures that "exist", with their natural sizes.
SpriteLibrary FakeSprites() {
    return SpriteLibrary([](std::string_view path) -> std::optional<Vec2> {
        // The transparent comparator lets find() take the string_view without building a string.
        // The table is static, so repeated lookups share one copy.
        static const std::map<std::string, Vec2, std::less<>> sizes{{"Images/Wide", {200, 100}},
                                                                    {"Images/Sison", {50, 100}}};
        auto it = sizes.find(path);
        if (it == sizes.end()) return std::nullopt;
        return it->second;
    });
}

// A window of 800 x 1280: the canvas is scaled by 2 and has bars of 40 px left
// and right. A canvas point (x, y) is window pixel (40 + 2x, 1280 - 2y).
struct RenderScene : testing::UiScene {
    // The target keeps a pointer to this object's own library, so a copied RenderScene would still
    // point at the library of the one it was copied from.
    RenderScene() : UiScene({800, 1280}), sprites(FakeSprites()) { target.sprites = &sprites; }
    // Starts from an empty list each time, so a test can change an element and draw again without
    // commands left from the earlier call.
    DrawList Draw() {
        DrawList list;
        BuildDrawList(scene, target, list);
        return list;
    }
    // Comparing the kinds with ASSERT_EQ first stops a test whose list has another length, before
    // it indexes into commands that are not there.
    static std::vector<Kind> Kinds(const DrawList& list) {
        std::vector<Kind> out;
        for (const DrawCommand& c : list.commands) out.push_back(c.kind);
        return out;
    }
    SpriteLibrary sprites;
};

TEST(RenderPass, AnEmptyCanvasIsClippedToItsLetterboxedArea) {
    RenderScene ui;
    const DrawList list = ui.Draw();
    ASSERT_EQ(RenderScene::Kinds(list), (std::vector<Kind>{Kind::ClipPush, Kind::ClipPop}));
    // The canvas is 360 wide, so 720 px at scale 2, and the remaining 80 px split into two bars of
    // 40.
    EXPECT_EQ(list.commands[0].dest, (Rect{40, 0, 720, 1280}));
    EXPECT_EQ(list.clearColor, Color::Black());
}

TEST(RenderPass, ImagesLandInWindowPixelsWithTheirFill) {
    RenderScene ui;
    RectTransform& gauge = ui.Element("gauge", {100, 20}, {0, 200});  // canvas x 130..230, y 510..530
    Image& image = gauge.gameObject().AddComponent<Image>();
    // FakeSprites() does not know this picture, yet the image still gets its command: the
    // rectangle comes from the element, not from the natural size.
    image.sprite = "Images/Gauge";
    image.color = {1, 0, 0, 1};
    image.fillMethod = FillMethod::Radial360;
    image.SetFillAmount(1.7f);  // kept within 0..1
    image.SetFillAmount(0.3f);
    image.fillOrigin = 2;
    image.fillClockwise = false;
    RectTransform& plain = ui.Element("plain", {10, 10}, {-175, -315});  // bottom-left corner of the canvas
    // An image without a sprite becomes a plain Rect command instead of an Image one.
    plain.gameObject().AddComponent<Image>().color = {0, 0, 1, 1};

    const DrawList list = ui.Draw();
    ASSERT_EQ(RenderScene::Kinds(list),
              (std::vector<Kind>{Kind::ClipPush, Kind::Image, Kind::Rect, Kind::ClipPop}));
    const DrawCommand& g = list.commands[1];
    // The top edge is at canvas y 530, and window y runs downwards: 1280 - 2 * 530 = 220. The left
    // edge is 40 + 2 * 130 = 300.
    EXPECT_EQ(g.dest, (Rect{300, 220, 200, 40}));
    EXPECT_EQ(g.sprite, "Images/Gauge");
    EXPECT_EQ(g.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.fill, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(g.fillAmount, 0.3f);
    EXPECT_EQ(g.fillOrigin, 2);
    EXPECT_FALSE(g.fillClockwise);
    EXPECT_EQ(list.commands[2].dest, (Rect{40, 1260, 20, 20}));
}

TEST(RenderPass, TextBecomesOneCommandPerLineAndColourRun) {
    RenderScene ui;
    RectTransform& box = ui.Element("box", {100, 50});  // canvas x 130..230, y 295..345
    Text& text = box.gameObject().AddComponent<Text>();
    text.fontSize = 10;  // 20 px: letters 10 px wide, lines 25 px high
    text.color = Color::Black();
    text.font = "Noto Sans CJK JP";
    // The tags are not drawn but split the first line into two runs, and the newline starts a
    // third command. The space before the tag belongs to the first run, so "ab " is 30 px wide and
    // "cd" starts at 330.
    text.text = "ab <color=red>cd</color>\nef";

    DrawList list = ui.Draw();
    ASSERT_EQ(RenderScene::Kinds(list), (std::vector<Kind>{Kind::ClipPush, Kind::TextLine, Kind::TextLine,
                                                           Kind::TextLine, Kind::ClipPop}));
    const DrawCommand& ab = list.commands[1];
    EXPECT_EQ(ab.text, "ab ");
    EXPECT_EQ(ab.dest, (Rect{300, 590, 30, 25}));
    EXPECT_EQ(ab.color, Color::Black());
    EXPECT_FLOAT_EQ(ab.fontPixelSize, 20.0f);
    EXPECT_EQ(ab.font, "Noto Sans CJK JP");
    const DrawCommand& cd = list.commands[2];
    EXPECT_EQ(cd.text, "cd");
    EXPECT_EQ(cd.dest, (Rect{330, 590, 20, 25}));
    EXPECT_EQ(cd.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(list.commands[3].text, "ef");
    EXPECT_EQ(list.commands[3].dest, (Rect{300, 615, 20, 25}));

    // Centred both ways: the 50 px block in the 100 px box, each line across the 200 px.
    text.alignment = TextAnchor::MiddleCenter;
    // The block is 75 px high, so it starts (100 - 75) / 2 = 12.5 px below the box's top at 590.
    text.lineSpacing = 2.0f;  // lines 50 px apart: the block is 25 + 50 high
    list = ui.Draw();
    // The block's top is at 602.5: text lines sit on whole pixels.
    EXPECT_EQ(list.commands[1].dest, (Rect{375, 603, 30, 25}));
    // Lines are centred as a whole, not run by run: "ab cd" is 50 px wide and starts at 300 + 75 =
    // 375, while "ef" is 20 px wide and starts at 300 + 90 = 390.
    EXPECT_EQ(list.commands[3].dest, (Rect{390, 653, 20, 25}));
}

TEST(RenderPass, GroupsFadeTheirSubtreeAndMasksClipIt) {
    RenderScene ui;
    RectTransform& panel = ui.Element("panel", {200, 200});
    // The group's alpha multiplies into everything below it: the image's 0.8 becomes 0.4 and the
    // label's 0.5 becomes 0.25.
    panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    RectTransform& window =
        ui.Element(panel.gameObject(), "window", {100, 100});  // canvas 130..230, 270..370
    window.gameObject().AddComponent<RectMask>();
    // Taller than the masked window. It is still emitted, and the clip around it, 200 x 200 px,
    // does the cutting.
    RectTransform& inner = ui.Element(window.gameObject(), "inner", {100, 300});
    Image& image = inner.gameObject().AddComponent<Image>();
    image.sprite = "Images/List";
    image.color = {1, 1, 1, 0.8f};
    RectTransform& label = ui.Element(window.gameObject(), "label", {100, 20});
    label.gameObject().AddComponent<Text>().text = "hi";
    label.gameObject().GetComponent<Text>()->color = {0, 0, 0, 0.5f};
    // Not drawn: an invisible group, an inactive object, a disabled image.
    RectTransform& gone = ui.Element("gone", {10, 10});
    // The child below is active and opaque itself; the zero alpha of its parent is what keeps it
    // out of the list.
    gone.gameObject().AddComponent<CanvasGroup>().alpha = 0.0f;
    ui.Element(gone.gameObject(), "child", {10, 10}).gameObject().AddComponent<Image>();
    RectTransform& off = ui.Element("off", {10, 10});
    off.gameObject().AddComponent<Image>();
    off.gameObject().SetActive(false);
    ui.Element("disabled", {10, 10}).gameObject().AddComponent<Image>().SetEnabled(false);

    const DrawList list = ui.Draw();
    ASSERT_EQ(RenderScene::Kinds(list), (std::vector<Kind>{Kind::ClipPush, Kind::ClipPush, Kind::Image,
                                                           Kind::TextLine, Kind::ClipPop, Kind::ClipPop}));
    EXPECT_EQ(list.commands[1].dest, (Rect{300, 540, 200, 200}));
    EXPECT_FLOAT_EQ(list.commands[2].color.a, 0.4f);
    EXPECT_FLOAT_EQ(list.commands[3].color.a, 0.25f);
}

TEST(RenderPass, PicturesKeepTheirAspectWhenAsked) {
    RenderScene ui;
    RectTransform& frame = ui.Element("frame", {100, 100});  // window 300..500 x 540..740
    Image& image = frame.gameObject().AddComponent<Image>();
    image.sprite = "Images/Wide";
    image.preserveAspect = true;
    DrawList list = ui.Draw();
    // The frame is 200 x 200 px and the picture 2:1, so it fills the width, and the spare 100 px
    // of height are shared above and below: 540 + 50 = 590.
    EXPECT_EQ(list.commands[1].dest, (Rect{300, 590, 200, 100}));
    frame.SetPivot({0.5f, 1.0f});  // pinned to the top: the picture hangs from it
    // Raising the anchored position by half the height makes up for the new pivot, so the frame
    // covers the same area and only the picture moves within it.
    frame.SetAnchoredPosition({0, 50});
    list = ui.Draw();
    EXPECT_EQ(list.commands[1].dest, (Rect{300, 540, 200, 100}));
    // The element's pivot y of 1 is its top; the command counts from the top downwards, so it
    // becomes 0.
    EXPECT_FLOAT_EQ(list.commands[1].pivot.y, 0.0f);
    // A mirrored element is drawn flipped.
    frame.transform().localScale = {-1, 1, 1};
    list = ui.Draw();
    EXPECT_TRUE(list.commands[1].flipX);
    EXPECT_FALSE(list.commands[1].flipY);
}

TEST(RenderPass, WorldSpritesComeFirstThroughTheCameraInSortingOrder) {
    RenderScene ui;
    GameObject& eye = ui.scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.backgroundColor = {0.2f, 0.2f, 0.2f, 1};
    GameObject& sison = ui.scene.CreateObject("Sison");
    auto& body = sison.AddComponent<SpriteRenderer>();
    body.sprite = "Images/Sison";  // natural size 50 x 100 at 100 per unit: 0.5 x 1 units
    // Sison is made before the machine, but this higher order puts it after the machine in the
    // list.
    body.sortingOrder = 2;
    sison.transform().localPosition = {1, 0, 0};
    GameObject& machine = ui.scene.CreateObject("Machine");
    auto& box = machine.AddComponent<SpriteRenderer>();
    box.sprite = "Images/Machine";
    // An explicit size in units, needed here because the fake library has no size for this
    // picture.
    box.size = {2, 1};
    box.flipX = true;
    // The negative x scale cancels flipX, while the negative y scale alone turns the picture
    // upside down.
    machine.transform().localScale = {-1, -1, 1};
    ui.Element("over", {10, 10}).gameObject().AddComponent<Image>();

    const DrawList list = ui.Draw();
    ASSERT_EQ(RenderScene::Kinds(list),
              (std::vector<Kind>{Kind::ClipPush, Kind::Rect, Kind::Image, Kind::Image, Kind::ClipPop,
                                 Kind::ClipPush, Kind::Rect, Kind::ClipPop}));
    // The world covers the whole window, bars included, at the canvas's scale.
    EXPECT_EQ(list.commands[0].dest, (Rect{0, 0, 800, 1280}));
    EXPECT_EQ(list.commands[1].color, camera.backgroundColor);
    // 128 px per unit (1280 px for 10 units); the camera's centre is the window's.
    const DrawCommand& m = list.commands[2];
    EXPECT_EQ(m.sprite, "Images/Machine");
    EXPECT_EQ(m.dest, (Rect{272, 576, 256, 128}));
    EXPECT_FALSE(m.flipX);  // flipped twice
    EXPECT_TRUE(m.flipY);
    const DrawCommand& s = list.commands[3];
    EXPECT_EQ(s.sprite, "Images/Sison");
    // The centre is one unit right of the window's, 400 + 128 = 528, and half of the 64 px width
    // to the left of that is 496.
    EXPECT_EQ(s.dest, (Rect{496, 576, 64, 128}));
}

TEST(SpriteLibrary, SizesAreAskedOnceAndAMissingPictureIsReportedOnce) {
    int asked = 0;
    SpriteLibrary sprites([&asked](std::string_view path) -> std::optional<Vec2> {
        ++asked;
        if (path == "Images/Items/Water") return Vec2{64, 64};
        return std::nullopt;
    });
    // Must exist before the lookups below, since the warning it counts is raised by them.
    LogCapture log;
    EXPECT_EQ(sprites.Size("Images/Items/Water"), (Vec2{64, 64}));
    EXPECT_EQ(sprites.Size("Images/Items/Water"), (Vec2{64, 64}));
    EXPECT_FALSE(sprites.Exists("Images/Items/Nothing"));
    EXPECT_FALSE(sprites.Size("Images/Items/Nothing").has_value());
    // Four calls but two paths: a miss is remembered just like a hit, and Exists() and Size()
    // share what was learned.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sprite not found: 'Images/Items/Nothing'"), 1);
}

TEST(Image, NativeSizeComesFromThePicture) {
    RenderScene ui;
    // The sprite pointer is put into the target only after the UiScene base is built, and this
    // test never draws, so it applies the target itself before SetNativeSize() needs the picture's
    // size.
    ApplyScreen(ui.scene, ui.target);
    RectTransform& rt = ui.Element("item", {1, 1});
    Image& image = rt.gameObject().AddComponent<Image>();
    image.sprite = "Images/Wide";
    EXPECT_TRUE(image.SetNativeSize());
    EXPECT_EQ(rt.rect().width, 200.0f);
    EXPECT_EQ(rt.rect().height, 100.0f);
    LogCapture log;
    image.sprite = "Images/Missing";
    EXPECT_FALSE(image.SetNativeSize());
    // A failed call leaves the size from the earlier picture in place.
    EXPECT_EQ(rt.rect().width, 200.0f);
}

}  // namespace
}  // namespace tp
