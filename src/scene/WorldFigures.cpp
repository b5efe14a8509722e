#include "scene/WorldFigures.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/CoverCameraView.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/Constants.hpp"
#include "game/core/SisonCR.hpp"
#include "game/views/ChangeColor.hpp"

namespace {

constexpr float kWorldWidth = 5.625f;
constexpr float kWorldHeight = 10.0f;

// The descendant materialises out of the machine's signal: he flickers in while a
// tall thin streak settles into his shape, then the finish event hands over to the talk.
// `soles`: how far below his position his feet are.
std::shared_ptr<tp::AnimatorController> SisonController(const std::vector<std::string>& parts, float soles,
                                                        bool weary) {
    constexpr float kAppearSeconds = 1.5f;
    auto hidden = std::make_shared<tp::AnimationClip>();
    hidden->name = "Hidden";
    auto appear = std::make_shared<tp::AnimationClip>();
    appear->name = "Appear";
    auto visible = std::make_shared<tp::AnimationClip>();
    visible->name = "Visible";
    for (const std::string& part : parts) {
        hidden->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f}}, part);
        appear->Add(tp::AnimProperty::Alpha,
                    {{0.0f, 0.0f},
                     {0.12f, 0.55f},
                     {0.2f, 0.1f},
                     {0.34f, 0.75f},
                     {0.42f, 0.25f},
                     {0.6f, 0.9f},
                     {0.7f, 0.45f},
                     {0.9f, 1.0f},
                     {1.02f, 0.7f},
                     {1.15f, 1.0f},
                     {kAppearSeconds, 1.0f}},
                    part);
        visible->Add(tp::AnimProperty::Alpha, {{0.0f, 1.0f}}, part);
    }
    for (tp::AnimationClip* still : {hidden.get(), visible.get()}) {
        still->Add(tp::AnimProperty::ScaleX, {{0.0f, 1.0f}});
        still->Add(tp::AnimProperty::ScaleY, {{0.0f, 1.0f}});
    }
    const std::vector<tp::FloatKey> stretch = {
        {0.0f, 1.8f, tp::Ease::Out},     {0.5f, 0.82f, tp::Ease::InOut}, {0.8f, 1.1f, tp::Ease::InOut},
        {1.05f, 0.96f, tp::Ease::InOut}, {1.3f, 1.02f, tp::Ease::InOut}, {kAppearSeconds, 1.0f}};
    appear->Add(tp::AnimProperty::ScaleY, stretch);
    // The stretch stands on his soles, not on his middle.
    std::vector<tp::FloatKey> lift = stretch;
    for (tp::FloatKey& key : lift) key.value = (key.value - 1.0f) * soles;
    appear->Add(tp::AnimProperty::OffsetY, lift);
    appear->Add(tp::AnimProperty::ScaleX, {{0.0f, 0.3f, tp::Ease::Out},
                                           {0.5f, 1.12f, tp::Ease::InOut},
                                           {0.8f, 0.94f, tp::Ease::InOut},
                                           {1.05f, 1.03f, tp::Ease::InOut},
                                           {kAppearSeconds, 1.0f}});
    appear->AddEvent(kAppearSeconds, "OnAppearAnimationFinished");

    // HP ran out: he lies on the floor, eyes shut, until he is saved or the run ends.
    auto collapsed = std::make_shared<tp::AnimationClip>();
    collapsed->name = "Collapsed";
    for (const std::string& part : parts) collapsed->Add(tp::AnimProperty::Alpha, {{0.0f, 1.0f}}, part);
    collapsed->Add(tp::AnimProperty::ScaleX, {{0.0f, 1.0f}});
    collapsed->Add(tp::AnimProperty::ScaleY, {{0.0f, 1.0f}});
    collapsed->Add(tp::AnimProperty::OffsetY, {{0.0f, 0.0f, tp::Ease::In}, {0.35f, -soles * 1.15f}});
    // Each picture turns about its own middle; they share one frame, so the figure
    // turns as one. His shadow stays on the floor.
    // The blinking lids are added over his head later, when there are any.
    std::vector<std::string> turned = {"Head", "Body", "Eyelids"};
    if (weary) {
        turned.push_back("Weary");
        for (tp::AnimationClip* clip : {hidden.get(), appear.get(), visible.get()})
            clip->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f}}, "Weary");
        collapsed->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f}, {0.2f, 1.0f}}, "Weary");
    }
    for (const std::string& part : turned) {
        collapsed->Add(tp::AnimProperty::RotationZ, {{0.0f, 0.0f, tp::Ease::In}, {0.35f, 84.0f}}, part);
        for (tp::AnimationClip* clip : {hidden.get(), appear.get(), visible.get()})
            clip->Add(tp::AnimProperty::RotationZ, {{0.0f, 0.0f}}, part);
    }

    auto controller = std::make_shared<tp::AnimatorController>();
    controller->AddTrigger("AppearTrigger").AddTrigger("VisibleTrigger").AddTrigger("Invisible");
    controller->AddBool("Collapsed");
    controller->AddState("Hidden", hidden).AddState("Appearing", appear).AddState("Visible", visible);
    controller->AddState("Collapsed", collapsed);
    controller->defaultState = "Hidden";
    controller->AddTransition(std::string(tp::AnimatorController::kAnyState), "Appearing")
        .When("AppearTrigger");
    controller->AddTransition(std::string(tp::AnimatorController::kAnyState), "Visible")
        .When("VisibleTrigger");
    controller->AddTransition(std::string(tp::AnimatorController::kAnyState), "Hidden").When("Invisible");
    controller->AddTransition("Appearing", "Visible").AfterExitTime(1.0f);
    controller->AddTransition("Visible", "Collapsed").When("Collapsed");
    controller->AddTransition("Collapsed", "Visible").When("Collapsed", tp::ConditionMode::IfNot);
    return controller;
}

}  // namespace

tp::SpriteRenderer& AddSprite(tp::GameObject& parent, std::string name, tp::Vec2 position, tp::Vec2 size,
                              std::string sprite, tp::Color color, int order) {
    tp::GameObject& object = parent.AddChild(std::move(name));
    object.transform().localPosition = {position.x, position.y, 0.0f};
    auto& renderer = object.AddComponent<tp::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    renderer.color = color;
    renderer.sortingOrder = order;
    return renderer;
}

void BuildBackground(tp::Scene& scene, const ui::ArtBook& art) {
    tp::GameObject& root = scene.CreateObject("Background");
    // Windows taller or wider than the frame see more world: the backdrop grows to
    // fill them, about the floor's back edge so that the figures keep standing on it.
    auto& cover = root.AddComponent<tp::CoverCameraView>();
    cover.size = {kWorldWidth, kWorldHeight};
    cover.anchor = {0.0f, -1.75f};
    if (art.Has("Images/Background/Station")) {
        AddSprite(root, "Station", {0.0f, 0.0f}, {kWorldWidth, kWorldHeight}, "Images/Background/Station",
                  tp::Color::White(), -10);
        return;
    }
    // A night platform: sky, the far wall, two pillars, the platform and its edge line.
    AddSprite(root, "Sky", {0.0f, 0.0f}, {kWorldWidth, kWorldHeight}, "", tp::Color::FromHex(0x18222F), -10);
    AddSprite(root, "Wall", {0.0f, -0.6f}, {kWorldWidth, 3.4f}, "", tp::Color::FromHex(0x243140), -9);
    AddSprite(root, "PillarLeft", {-1.9f, -0.2f}, {0.35f, 4.4f}, "", tp::Color::FromHex(0x1B2530), -8);
    AddSprite(root, "PillarRight", {1.9f, -0.2f}, {0.35f, 4.4f}, "", tp::Color::FromHex(0x1B2530), -8);
    AddSprite(root, "Lamp", {0.0f, 1.55f}, {1.6f, 0.08f}, "", tp::Color::FromHex(0xE9D9A6), -8);
    AddSprite(root, "Platform", {0.0f, -3.6f}, {kWorldWidth, 2.8f}, "", tp::Color::FromHex(0x353A42), -7);
    AddSprite(root, "Edge", {0.0f, -2.2f}, {kWorldWidth, 0.07f}, "", tp::Color::FromHex(0xC9A13B), -6);
}

SisonCR& BuildSison(tp::Scene& scene, const ui::ArtBook& art) {
    tp::GameObject& root = scene.CreateObject("Sison");
    root.transform().localPosition = {0.75f, -1.2f, 0.0f};
    const std::string head = art.Pick("Images/Sison/Head_Blue", "Images/Shapes/Circle");
    const std::string body = art.Pick("Images/Sison/Body_Blue");
    const bool drawn = art.Has("Images/Sison/Head_Blue");
    auto& sison = root.AddComponent<SisonCR>();
    // The drawn head and body share one frame and overlay exactly; the stand-in
    // shapes are placed apart.
    const tp::Vec2 frame{1.3f, 1.95f};
    std::vector<std::string> parts = {"Head", "Body"};
    if (drawn && art.Has("Images/Sison/Shadow")) {
        AddSprite(root, "Shadow", {0.0f, 0.15f}, frame, "Images/Sison/Shadow", tp::Color::White(), 1);
        parts.push_back("Shadow");
    }
    sison.SisonBody = &AddSprite(root, "Body", drawn ? tp::Vec2{0.0f, 0.15f} : tp::Vec2{0.0f, -0.25f},
                                 drawn ? frame : tp::Vec2{1.0f, 1.6f}, body,
                                 drawn ? tp::Color::White() : tp::Color::FromHex(0x4A6FA5), 2);
    sison.SisonHead = &AddSprite(root, "Head", drawn ? tp::Vec2{0.0f, 0.15f} : tp::Vec2{0.0f, 0.9f},
                                 drawn ? frame : tp::Vec2{0.85f, 0.85f}, head,
                                 drawn ? tp::Color::White() : tp::Color::FromHex(0xE6C3A1), 3);
    const bool weary = drawn && art.Has("Images/Sison/Weary");
    if (weary) AddSprite(root, "Weary", {0.0f, 0.15f}, frame, "Images/Sison/Weary", tp::Color::White(), 4);
    // His bubbles' anchors: just above his cap and at his soles.
    tp::GameObject& up = root.AddChild("AnchorUp");
    up.SetTag(Constants::TAGNAME_FUKIDASHIANCHOR_UP);
    up.transform().localPosition = {0.0f, drawn ? 1.1f : 1.33f, 0.0f};
    tp::GameObject& down = root.AddChild("AnchorDown");
    down.SetTag(Constants::TAGNAME_FUKIDASHIANCHOR_DOWN);
    down.transform().localPosition = {0.0f, drawn ? -0.8f : -1.05f, 0.0f};
    auto& animator = root.AddComponent<tp::Animator>();
    animator.SetController(SisonController(parts, drawn ? 0.825f : 1.05f, weary));
    sison.SetAnimator(&animator);
    return sison;
}

ChangeColor& BuildChangeColor(tp::Scene& scene, const ui::ArtBook& art) {
    // By picture index, the order the colour table refers to.
    static constexpr const char* kNames[ChangeColor::kColorCount] = {"Blue",   "Black", "Brawn",  "DarkGreen",
                                                                     "Gray",   "Green", "Orange", "Pink",
                                                                     "Purple", "Red",   "White",  "Yellow"};
    auto& colors = scene.CreateObject("ChangeColor").AddComponent<ChangeColor>();
    for (size_t i = 0; i < ChangeColor::kColorCount; ++i) {
        // Without the drawn pictures he keeps the stand-in shapes BuildSison gave him.
        colors._ImagesHead[i] =
            art.Pick(std::string("Images/Sison/Head_") + kNames[i], "Images/Shapes/Circle");
        colors._ImagesBody[i] = art.Pick(std::string("Images/Sison/Body_") + kNames[i]);
    }
    return colors;
}
