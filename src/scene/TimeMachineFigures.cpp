/*
 * Builds the time machine and its item, and adds a jolt to the camera, all driven by animators.
 * Sprites are created as named children and the clips address them by those names, so a renamed
 * sprite has to be renamed in its clips too. Clips go into a controller's states, the controller
 * into an Animator, and the Animator is handed to the object's component or returned to the
 * caller. The machine has to be built before the items, which copy its position.
 */
#include "scene/TimeMachineFigures.hpp"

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
#include "game/core/ItemsCR.hpp"
#include "scene/WorldFigures.hpp"

namespace {

using tp::AnimProperty;
using tp::Ease;

// Offsets from the machine's centre, in world units: the pad of the platform
// picture, and the four small lamps on its rim.
constexpr tp::Vec2 kPad{0.0f, 0.04f};
constexpr float kItemSize = 0.78f;
// Both item sprites and the halo are placed here, at y = 0.44, and the flash is measured from it,
// so a change moves them together.
const tp::Vec2 kItemRest{kPad.x, kPad.y + 0.4f};
constexpr tp::Vec2 kLamps[] = {{-0.84f, 0.1f}, {-0.52f, 0.2f}, {0.52f, 0.2f}, {0.84f, 0.1f}};
// Sets the length of the send clip, its last PadGlow key and its finish event. The other keys are
// absolute times, the latest at 2.3, so a smaller value would leave keys beyond the end instead of
// speeding the send up.
constexpr float kSendSeconds = 2.4f;
constexpr float kReceiveSeconds = 0.8f;

// Gives the sprites in BuildItems and the tracks in the clips the same names, Lamp0 to Lamp3,
// which is what ties them together.
std::string LampName(size_t i) {
    return "Lamp" + std::to_string(i);
}

using Clip = std::shared_ptr<tp::AnimationClip>;

Clip NewClip(const char* name) {
    auto clip = std::make_shared<tp::AnimationClip>();
    clip->name = name;
    return clip;
}

// Every part dark and the pictures at rest: the machine with nothing in it.
Clip IdleClip() {
    // Keys a single zero for each part, so whatever an earlier clip left visible goes dark. A part
    // added to BuildItems needs its entry here, or it could show while nothing is being sent.
    Clip clip = NewClip("Idle");
    for (const char* part : {"PadGlow", "Beam", "SendItem", "Halo", "Flash", "ReceiveItem"})
        clip->Add(AnimProperty::Alpha, {{0.0f, 0.0f}}, part);
    for (size_t i = 0; i < std::size(kLamps); ++i)
        clip->Add(AnimProperty::Alpha, {{0.0f, 0.0f}}, LampName(i));
    return clip;
}

// Lays all tracks on one timeline: the item is solid at 0.2, starts to stretch at 1.45 and is gone
// at 1.8, while the flash peaks at 1.78 to cover that moment. Shifting one of these tracks means
// shifting the others.
Clip SendClip() {
    Clip clip = NewClip("Sending");
    clip->length = kSendSeconds;
    clip->AddEvent(0.0f, "OnSendAnimationStarted");
    clip->AddEvent(0.05f, "SE_Put");
    // The pad lights, the lamps blink one after another as the machine winds up.
    clip->Add(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.4f, 1.0f}, {2.0f, 1.0f}, {kSendSeconds, 0.5f}},
              "PadGlow");
    for (size_t i = 0; i < std::size(kLamps); ++i) {
        // Each lamp runs the same pattern 0.1 s after the one before: Lamp0 first lights at 0.15,
        // Lamp3 at 0.45. Step holds a value until the next key, so the lamps switch instead of
        // fading.
        const float d = 0.1f * static_cast<float>(i);
        clip->Add(AnimProperty::Alpha,
                  {{0.0f, 0.0f, Ease::Step},
                   {0.15f + d, 1.0f, Ease::Step},
                   {0.45f + d, 0.25f, Ease::Step},
                   {0.7f + d, 1.0f, Ease::Step},
                   {1.0f + d, 0.3f, Ease::Step},
                   {1.2f + d, 1.0f}},
                  LampName(i));
    }
    // The item pops onto the pad, floats up in the beam, wobbles, then is drawn
    // thin and long and vanishes upward.
    clip->Add(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.2f, 1.0f}, {1.5f, 1.0f}, {1.8f, 0.0f}}, "SendItem");
    // Width and height share their key times but part ways after 1.45: at 1.8 an item 0.78 across
    // is about 0.06 wide and 1.4 tall.
    clip->Add(AnimProperty::ScaleX,
              {{0.0f, 0.2f, Ease::Out}, {0.3f, 1.0f}, {1.45f, 1.0f, Ease::In}, {1.8f, 0.08f}}, "SendItem");
    clip->Add(AnimProperty::ScaleY,
              {{0.0f, 0.2f, Ease::Out}, {0.3f, 1.0f}, {1.45f, 1.0f, Ease::In}, {1.8f, 1.8f}}, "SendItem");
    // Shared by the item and its halo, so the glow stays on the item as it climbs. The last
    // offset, 1.6, is also the height above kItemRest at which BuildItems places Flash; change
    // both together.
    const std::vector<tp::FloatKey> rise{
        {0.0f, -0.05f, Ease::Out}, {0.3f, 0.0f, Ease::InOut}, {0.95f, 0.35f, Ease::In}, {1.8f, 1.6f}};
    clip->Add(AnimProperty::OffsetY, rise, "SendItem");
    clip->Add(
        AnimProperty::RotationZ,
        {{0.3f, 0.0f, Ease::InOut}, {0.6f, -6.0f, Ease::InOut}, {0.9f, 5.0f, Ease::InOut}, {1.2f, 0.0f}},
        "SendItem");
    clip->Add(AnimProperty::Alpha, {{0.6f, 0.0f}, {1.0f, 0.9f}, {1.6f, 1.0f}, {1.85f, 0.0f}}, "Halo");
    clip->Add(AnimProperty::Scale, {{0.6f, 0.6f}, {1.5f, 1.4f}, {1.85f, 0.4f}}, "Halo");
    clip->Add(AnimProperty::OffsetY, rise, "Halo");
    // The column of light opens from a thread, holds, and closes after the flash.
    clip->Add(AnimProperty::Alpha, {{0.35f, 0.0f}, {0.8f, 0.9f}, {1.75f, 1.0f}, {2.3f, 0.0f}}, "Beam");
    clip->Add(AnimProperty::ScaleX,
              {{0.35f, 0.15f, Ease::Out}, {0.8f, 1.0f}, {1.7f, 1.0f, Ease::In}, {2.2f, 0.05f}}, "Beam");
    clip->Add(AnimProperty::Alpha, {{1.7f, 0.0f}, {1.78f, 1.0f}, {2.2f, 0.0f}}, "Flash");
    clip->Add(AnimProperty::Scale, {{1.7f, 0.3f, Ease::Out}, {1.78f, 1.2f, Ease::Out}, {2.2f, 4.0f}},
              "Flash");
    clip->AddEvent(kSendSeconds, "OnSendAnimationFinished");
    return clip;
}

// While the descendant talks: the pad keeps a low glow and the lamps stay lit.
Clip AwayClip() {
    // Starting from the idle clip keeps the parts not named below dark. PadGlow and the lamps are
    // then keyed a second time, and their light depends on the later keys winning.
    Clip clip = IdleClip();
    clip->name = "Away";
    // SendClip ends the pad glow on 0.5 and ReceiveClip starts it there, so the glow passes
    // through all three states without a jump.
    clip->Add(AnimProperty::Alpha, {{0.0f, 0.5f}}, "PadGlow");
    for (size_t i = 0; i < std::size(kLamps); ++i)
        clip->Add(AnimProperty::Alpha, {{0.0f, 0.6f}}, LampName(i));
    return clip;
}

// The send has settled: a last trace of the item rises from the pad and the machine goes dark.
Clip ReceiveClip() {
    Clip clip = NewClip("Receiving");
    clip->length = kReceiveSeconds;
    clip->Add(AnimProperty::Alpha, {{0.0f, 0.5f}, {0.15f, 1.0f}, {kReceiveSeconds, 0.0f}}, "PadGlow");
    for (size_t i = 0; i < std::size(kLamps); ++i)
        clip->Add(AnimProperty::Alpha, {{0.0f, 0.6f}, {kReceiveSeconds, 0.0f}}, LampName(i));
    // The trace is a sprite of its own; SendItem stays at zero alpha throughout. It peaks at 0.6
    // alpha and shrinks to half its starting scale, 0.7 to 0.35, as it rises.
    clip->Add(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.12f, 0.6f}, {kReceiveSeconds, 0.0f}}, "ReceiveItem");
    clip->Add(AnimProperty::OffsetY, {{0.0f, 0.2f, Ease::Out}, {kReceiveSeconds, 0.9f}}, "ReceiveItem");
    clip->Add(AnimProperty::Scale, {{0.0f, 0.7f}, {kReceiveSeconds, 0.35f}}, "ReceiveItem");
    clip->Add(AnimProperty::Alpha, {{0.0f, 0.4f}, {0.6f, 0.0f}}, "Beam");
    clip->Add(AnimProperty::ScaleX, {{0.0f, 0.3f}, {0.6f, 0.05f}}, "Beam");
    for (const char* part : {"SendItem", "Halo", "Flash"})
        clip->Add(AnimProperty::Alpha, {{0.0f, 0.0f}}, part);
    clip->AddEvent(kReceiveSeconds, "OnReceiveAnimationFinished");
    return clip;
}

// Show starts a send, but clearing it does not cut the send short: Sending leaves only when its
// clip has played through. Away then waits for Show to be false, so a flag cleared early leads
// straight on to Receiving, and one left set holds the machine in Away.
std::shared_ptr<tp::AnimatorController> ItemController() {
    auto controller = std::make_shared<tp::AnimatorController>();
    controller->AddBool("Show");
    controller->AddState("Idle", IdleClip())
        .AddState("Sending", SendClip())
        .AddState("Away", AwayClip())
        .AddState("Receiving", ReceiveClip());
    controller->defaultState = "Idle";
    controller->AddTransition("Idle", "Sending").When("Show");
    controller->AddTransition("Sending", "Away").AfterExitTime(1.0f);
    controller->AddTransition("Away", "Receiving").When("Show", tp::ConditionMode::IfNot);
    // Setting Show again during the afterglow starts the next send without a pass through Idle.
    controller->AddTransition("Receiving", "Sending").When("Show");
    controller->AddTransition("Receiving", "Idle").AfterExitTime(1.0f);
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
    // The names must be those of the sprites BuildTimeMachine created: Platform with the drawn
    // picture, Base and Glow without it. They all get the same flicker, so the machine reads as
    // one thing.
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
    // With no part name, the track acts on the Animator's own object, so the squash takes in the
    // whole machine. Vanish ends at a height of 0.3, and Hidden restores 1 while nothing can be
    // seen.
    hidden->Add(AnimProperty::ScaleY, {{0.0f, 1.0f}});
    // The shimmer outlasts the flicker: the parts are solid at 0.9, and the light fades on until
    // 1.6.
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
    // Vanishing has no transition for Invisible. A trigger set during that fade waits until
    // Hidden, where the transition to itself consumes it; left pending, it would send the machine
    // away again right after the next AppearTrigger.
    controller->AddTransition("Appearing", "Vanishing").When("Invisible");
    controller->AddTransition("Visible", "Vanishing").When("Invisible");
    controller->AddTransition("Hidden", "Hidden").When("Invisible");  // already gone: used up, not kept
    controller->AddTransition("Appearing", "Visible").AfterExitTime(1.0f);
    controller->AddTransition("Vanishing", "Hidden").AfterExitTime(1.0f);
    return controller;
}

}  // namespace

// Collects the sprite names while creating them, so the controller animates just the set that was
// built. The controller starts in Hidden, so the machine stays unseen until AppearTrigger or
// VisibleTrigger is set.
BGMahineCR& BuildTimeMachine(tp::Scene& scene, const ui::ArtBook& art) {
    tp::GameObject& root = scene.CreateObject("BGMahineCR");
    root.transform().localPosition = {-1.05f, -2.55f, 0.0f};
    std::vector<std::string> parts;
    if (art.Has("Images/Machine/Platform")) {
        AddSprite(root, "Platform", {0.0f, 0.0f}, {2.2f, 0.9f}, "Images/Machine/Platform", tp::Color::White(),
                  0);
        parts = {"Platform"};
    } else {
        AddSprite(root, "Base", {0.0f, -0.1f}, {1.9f, 0.3f}, "", tp::Color::FromHex(0x5A6270), 0);
        AddSprite(root, "Glow", {0.0f, 0.1f}, {1.5f, 0.4f}, "Images/Shapes/Ring",
                  tp::Color::FromHex(0x7FE3F0), 1);
        parts = {"Base", "Glow"};
    }
    // The light the machine gives off as it comes and goes.
    AddSprite(root, "Shimmer", {0.0f, 0.0f}, {2.2f, 0.9f},
              art.Pick("Images/Machine/PlatformGlow", "Images/Shapes/Ring"), tp::Color::White(), 1);
    auto& machine = root.AddComponent<BGMahineCR>();
    auto& animator = root.AddComponent<tp::Animator>();
    animator.SetController(MachineController(parts));
    machine.SetAnimator(&animator);
    return machine;
}

// The items get an object of their own and copy the machine's local position once, so moving the
// machine later does not carry them along.
ItemsCR& BuildItems(tp::Scene& scene, const ui::ArtBook& art, const BGMahineCR& machine) {
    tp::GameObject& root = scene.CreateObject("ItemsCR");
    root.transform().localPosition = machine.gameObject().transform().localPosition;
    const std::string light = art.Pick("Images/Machine/Light", "Images/Shapes/Circle");
    // A soft glow with nothing at its centre, for the item's halo and the flash.
    const std::string glow = art.Pick("Images/Effects/Dust", "Images/Shapes/Circle");
    const tp::Color warm = tp::Color::FromHex(0xFFF2C8);
    // White leaves the drawn glow in its own colours; the fallback ring gets its colour from the
    // tint.
    AddSprite(root, "PadGlow", {0.0f, 0.0f}, {2.2f, 0.9f},
              art.Pick("Images/Machine/PlatformGlow", "Images/Shapes/Ring"),
              art.Has("Images/Machine/PlatformGlow") ? tp::Color::White() : tp::Color::FromHex(0x9FE3D4), 1);
    for (size_t i = 0; i < std::size(kLamps); ++i)
        AddSprite(root, LampName(i), kLamps[i], {0.26f, 0.26f}, light, tp::Color::White(), 2);
    // The beam's foot (its ellipse, near the bottom of the picture) stands on the pad.
    const tp::Vec2 beamSize{1.25f, 2.5f};
    // A sprite is placed by its centre. The foot lies 10/240 of the height above the picture's
    // bottom, so the centre goes 2.5 * (0.5 - 10/240), about 1.146, above the pad, at y = 1.186.
    AddSprite(root, "Beam", {kPad.x, kPad.y + beamSize.y * (0.5f - 10.0f / 240.0f)}, beamSize,
              art.Pick("Images/Machine/Beam", "Images/Shapes/Bar"), tp::Color::White(), 4);
    AddSprite(root, "Halo", kItemRest, {1.2f, 1.2f}, glow, warm, 4);
    auto& items = root.AddComponent<ItemsCR>();
    // ItemsCR receives pointers to both renderers. The clips drive their alpha, scale, offset and
    // rotation but not the enabled flag, so a disabled one stays hidden whatever state is playing.
    items.SendItem =
        &AddSprite(root, "SendItem", kItemRest, {kItemSize, kItemSize}, "", tp::Color::White(), 5);
    items.ReceiveItem =
        &AddSprite(root, "ReceiveItem", kItemRest, {kItemSize, kItemSize}, "", tp::Color::White(), 5);
    AddSprite(root, "Flash", {kPad.x, kItemRest.y + 1.6f}, {0.8f, 0.8f}, glow, tp::Color::White(), 7);
    // Nothing is in the machine until the first send.
    items.SendItem->SetEnabled(false);
    items.ReceiveItem->SetEnabled(false);
    auto& animator = root.AddComponent<tp::Animator>();
    animator.SetController(ItemController());
    items.SetAnimator(&animator);
    return items;
}

tp::Animator& BuildDisturbance(tp::GameObject& cameraObject) {
    // Zero keys on both axes bring the picture back to its place even when the shake is broken off
    // halfway.
    Clip calm = NewClip("Calm");
    calm->Add(AnimProperty::OffsetX, {{0.0f, 0.0f}});
    calm->Add(AnimProperty::OffsetY, {{0.0f, 0.0f}});
    // Hard jolts that die down: the picture jumps sideways, less and less.
    Clip shake = NewClip("Shaking");
    const float xs[] = {0.16f, -0.12f, 0.1f, -0.18f, 0.07f, -0.06f, 0.1f, -0.04f, 0.03f, -0.02f, 0.01f, 0.0f};
    const float ys[] = {-0.05f, 0.04f, 0.06f, -0.03f, 0.02f, -0.04f, 0.02f, 0.01f, -0.01f, 0.0f, 0.0f, 0.0f};
    std::vector<tp::FloatKey> x;
    std::vector<tp::FloatKey> y;
    // Turns the two tables into keys 0.09 s apart, the last at 0.99. The fourth entry, for
    // example, jumps to (-0.18, -0.03) at 0.27 and holds until 0.36. The loop counts by xs, so ys
    // needs at least as many entries, and both should end on zero.
    for (size_t i = 0; i < std::size(xs); ++i) {
        const float t = 0.09f * static_cast<float>(i);
        x.push_back({t, xs[i], Ease::Step});
        y.push_back({t, ys[i], Ease::Step});
    }
    shake->Add(AnimProperty::OffsetX, x);
    shake->Add(AnimProperty::OffsetY, y);

    auto controller = std::make_shared<tp::AnimatorController>();
    controller->AddTrigger("Shake").AddTrigger("Calm");
    controller->AddState("Calm", calm).AddState("Shaking", shake);
    controller->defaultState = "Calm";
    // Shake is accepted in either state, so a new jolt can interrupt a running one. The shake ends
    // by itself or earlier through the Calm trigger.
    controller->AddTransition(std::string(tp::AnimatorController::kAnyState), "Shaking").When("Shake");
    controller->AddTransition("Shaking", "Calm").When("Calm");
    controller->AddTransition("Shaking", "Calm").AfterExitTime(1.0f);
    controller->AddTransition("Calm", "Calm").When("Calm");  // a late "Calm" is used up, not kept
    auto& animator = cameraObject.AddComponent<tp::Animator>();
    animator.SetController(controller);
    return animator;
}
