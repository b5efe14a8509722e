#include "scene/WorldFigures.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/BGMahineCR.hpp"
#include "game/core/Constants.hpp"
#include "game/core/SisonCR.hpp"

namespace {

constexpr float kWorldWidth = 5.625f;
constexpr float kWorldHeight = 10.0f;

tp::SpriteRenderer& Shape(tp::GameObject& parent, std::string name, tp::Vec2 position, tp::Vec2 size,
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

// Hidden, appearing over `seconds` (rising a little), visible; the triggers of a figure.
std::shared_ptr<tp::AnimatorController> FigureController(const std::vector<std::string>& parts, float seconds,
                                                         const char* finishedEvent) {
    auto hidden = std::make_shared<tp::AnimationClip>();
    hidden->name = "Hidden";
    auto appear = std::make_shared<tp::AnimationClip>();
    appear->name = "Appear";
    auto visible = std::make_shared<tp::AnimationClip>();
    visible->name = "Visible";
    for (const std::string& part : parts) {
        hidden->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f}}, part);
        appear->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f, tp::Ease::InOut}, {seconds, 1.0f}}, part);
        visible->Add(tp::AnimProperty::Alpha, {{0.0f, 1.0f}}, part);
    }
    appear->Add(tp::AnimProperty::OffsetY, {{0.0f, -0.25f, tp::Ease::Out}, {seconds, 0.0f}});
    if (finishedEvent != nullptr) appear->AddEvent(seconds, finishedEvent);

    auto controller = std::make_shared<tp::AnimatorController>();
    controller->AddTrigger("AppearTrigger").AddTrigger("VisibleTrigger").AddTrigger("Invisible");
    controller->AddState("Hidden", hidden).AddState("Appearing", appear).AddState("Visible", visible);
    controller->defaultState = "Hidden";
    controller->AddTransition(std::string(tp::AnimatorController::kAnyState), "Appearing")
        .When("AppearTrigger");
    controller->AddTransition(std::string(tp::AnimatorController::kAnyState), "Visible")
        .When("VisibleTrigger");
    controller->AddTransition(std::string(tp::AnimatorController::kAnyState), "Hidden").When("Invisible");
    controller->AddTransition("Appearing", "Visible").AfterExitTime(1.0f);
    return controller;
}

// The time machine: it flickers into being out of a glow (squashed flat, then
// standing), stands, or flickers out and sinks away.
std::shared_ptr<tp::AnimatorController> MachineController(const std::vector<std::string>& parts) {
    using tp::AnimProperty;
    using tp::Ease;
    auto hidden = std::make_shared<tp::AnimationClip>();
    hidden->name = "Hidden";
    auto appear = std::make_shared<tp::AnimationClip>();
    appear->name = "Appear";
    auto visible = std::make_shared<tp::AnimationClip>();
    visible->name = "Visible";
    auto vanish = std::make_shared<tp::AnimationClip>();
    vanish->name = "Vanish";
    for (const std::string& part : parts) {
        hidden->Add(AnimProperty::Alpha, {{0.0f, 0.0f}}, part);
        appear->Add(AnimProperty::Alpha,
                    {{0.0f, 0.0f, Ease::Step},
                     {0.12f, 0.5f, Ease::Step},
                     {0.2f, 0.05f, Ease::Step},
                     {0.34f, 0.7f, Ease::Step},
                     {0.42f, 0.2f},
                     {0.55f, 0.85f},
                     {0.9f, 1.0f}},
                    part);
        visible->Add(AnimProperty::Alpha, {{0.0f, 1.0f}}, part);
        vanish->Add(
            AnimProperty::Alpha,
            {{0.0f, 1.0f, Ease::Step}, {0.1f, 0.3f, Ease::Step}, {0.18f, 0.9f}, {0.3f, 0.4f}, {0.9f, 0.0f}},
            part);
    }
    hidden->Add(AnimProperty::Alpha, {{0.0f, 0.0f}}, "Shimmer");
    hidden->Add(AnimProperty::ScaleY, {{0.0f, 1.0f}});
    appear->Add(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.45f, 0.9f}, {1.6f, 0.0f}}, "Shimmer");
    appear->Add(AnimProperty::ScaleY, {{0.0f, 0.3f, Ease::Out}, {0.9f, 1.0f}});
    visible->Add(AnimProperty::Alpha, {{0.0f, 0.0f}}, "Shimmer");
    visible->Add(AnimProperty::ScaleY, {{0.0f, 1.0f}});
    vanish->Add(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.15f, 0.8f}, {0.9f, 0.0f}}, "Shimmer");
    vanish->Add(AnimProperty::ScaleY, {{0.0f, 1.0f, Ease::In}, {0.9f, 0.3f}});

    auto controller = std::make_shared<tp::AnimatorController>();
    controller->AddTrigger("AppearTrigger").AddTrigger("VisibleTrigger").AddTrigger("Invisible");
    controller->AddState("Hidden", hidden)
        .AddState("Appearing", appear)
        .AddState("Visible", visible)
        .AddState("Vanishing", vanish);
    controller->defaultState = "Hidden";
    const std::string any(tp::AnimatorController::kAnyState);
    controller->AddTransition(any, "Appearing").When("AppearTrigger");
    controller->AddTransition(any, "Visible").When("VisibleTrigger");
    controller->AddTransition("Appearing", "Vanishing").When("Invisible");
    controller->AddTransition("Visible", "Vanishing").When("Invisible");
    controller->AddTransition("Hidden", "Hidden").When("Invisible");  // already gone: used up, not kept
    controller->AddTransition("Appearing", "Visible").AfterExitTime(1.0f);
    controller->AddTransition("Vanishing", "Hidden").AfterExitTime(1.0f);
    return controller;
}

}  // namespace

void BuildBackground(tp::Scene& scene, const ui::ArtBook& art) {
    tp::GameObject& root = scene.CreateObject("Background");
    if (art.Has("Images/Background/Station")) {
        Shape(root, "Station", {0.0f, 0.0f}, {kWorldWidth, kWorldHeight}, "Images/Background/Station",
              tp::Color::White(), -10);
        return;
    }
    // A night platform: sky, the far wall, two pillars, the platform and its edge line.
    Shape(root, "Sky", {0.0f, 0.0f}, {kWorldWidth, kWorldHeight}, "", tp::Color::FromHex(0x18222F), -10);
    Shape(root, "Wall", {0.0f, -0.6f}, {kWorldWidth, 3.4f}, "", tp::Color::FromHex(0x243140), -9);
    Shape(root, "PillarLeft", {-1.9f, -0.2f}, {0.35f, 4.4f}, "", tp::Color::FromHex(0x1B2530), -8);
    Shape(root, "PillarRight", {1.9f, -0.2f}, {0.35f, 4.4f}, "", tp::Color::FromHex(0x1B2530), -8);
    Shape(root, "Lamp", {0.0f, 1.55f}, {1.6f, 0.08f}, "", tp::Color::FromHex(0xE9D9A6), -8);
    Shape(root, "Platform", {0.0f, -3.6f}, {kWorldWidth, 2.8f}, "", tp::Color::FromHex(0x353A42), -7);
    Shape(root, "Edge", {0.0f, -2.2f}, {kWorldWidth, 0.07f}, "", tp::Color::FromHex(0xC9A13B), -6);
}

BGMahineCR& BuildTimeMachine(tp::Scene& scene, const ui::ArtBook& art) {
    tp::GameObject& root = scene.CreateObject("BGMahineCR");
    root.transform().localPosition = {-1.05f, -2.55f, 0.0f};
    std::vector<std::string> parts;
    if (art.Has("Images/Machine/Platform")) {
        Shape(root, "Platform", {0.0f, 0.0f}, {2.2f, 0.9f}, "Images/Machine/Platform", tp::Color::White(), 0);
        parts = {"Platform"};
    } else {
        Shape(root, "Base", {0.0f, -0.1f}, {1.9f, 0.3f}, "", tp::Color::FromHex(0x5A6270), 0);
        Shape(root, "Glow", {0.0f, 0.1f}, {1.5f, 0.4f}, "Images/Shapes/Ring", tp::Color::FromHex(0x7FE3F0),
              1);
        parts = {"Base", "Glow"};
    }
    // The light the machine gives off as it comes and goes.
    Shape(root, "Shimmer", {0.0f, 0.0f}, {2.2f, 0.9f},
          art.Pick("Images/Machine/PlatformGlow", "Images/Shapes/Ring"), tp::Color::White(), 1);
    auto& machine = root.AddComponent<BGMahineCR>();
    auto& animator = root.AddComponent<tp::Animator>();
    animator.SetController(MachineController(parts));
    machine.SetAnimator(&animator);
    return machine;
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
    if (drawn && art.Has("Images/Sison/Shadow"))
        Shape(root, "Shadow", {0.0f, 0.15f}, frame, "Images/Sison/Shadow", tp::Color::White(), 1);
    sison.SisonBody = &Shape(root, "Body", drawn ? tp::Vec2{0.0f, 0.15f} : tp::Vec2{0.0f, -0.25f},
                             drawn ? frame : tp::Vec2{1.0f, 1.6f}, body,
                             drawn ? tp::Color::White() : tp::Color::FromHex(0x4A6FA5), 2);
    sison.SisonHead = &Shape(root, "Head", drawn ? tp::Vec2{0.0f, 0.15f} : tp::Vec2{0.0f, 0.9f},
                             drawn ? frame : tp::Vec2{0.85f, 0.85f}, head,
                             drawn ? tp::Color::White() : tp::Color::FromHex(0xE6C3A1), 3);
    // His bubbles' anchors: just above his cap and at his soles.
    tp::GameObject& up = root.AddChild("AnchorUp");
    up.SetTag(Constants::TAGNAME_FUKIDASHIANCHOR_UP);
    up.transform().localPosition = {0.0f, drawn ? 1.1f : 1.33f, 0.0f};
    tp::GameObject& down = root.AddChild("AnchorDown");
    down.SetTag(Constants::TAGNAME_FUKIDASHIANCHOR_DOWN);
    down.transform().localPosition = {0.0f, drawn ? -0.8f : -1.05f, 0.0f};
    auto& animator = root.AddComponent<tp::Animator>();
    animator.SetController(FigureController({"Head", "Body"}, 1.5f, "OnAppearAnimationFinished"));
    sison.SetAnimator(&animator);
    return sison;
}
