/*
 * Builds one complete bubble in code: logic components on the root, the visible parts under a
 * child called Mover, and then the pointers that join them. Two animators divide the work: the one
 * on Mover picks which of the four tails shows, and the root's view animator plays the appear and
 * disappear clips. Clips find their targets by object name, so the names in the clips and in the
 * tree must agree. The order of kTails ties together the Direction values, the tail objects and
 * the Tails array.
 */
#include "game/bubble/FukidashiTemplate.hpp"

#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TapTarget.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/FukidashiBodyCR.hpp"
#include "game/bubble/FukidashiCR.hpp"
#include "game/bubble/FukidashiChaseCR.hpp"
#include "game/bubble/FukidashiCursolCR.hpp"
#include "game/bubble/FukidashiFontSizeCR.hpp"
#include "game/bubble/FukidashiNextMarkerCR.hpp"
#include "game/bubble/FukidashiPanelFitCR.hpp"
#include "game/bubble/FukidashiPositionCR.hpp"

namespace {

constexpr float kTailWidth = 20.0f;
constexpr float kTailHeight = 24.0f;
constexpr float kTailInset = 4.0f;  // the tail's base lies this far inside the body
constexpr tp::Vec2 kNextMarkerSize{9.0f, 7.5f};

// One row per tail, with the picture's base as its pivot. CursolUp sits 4 below the body's top
// edge and is 24 high, so 20 of it stands out.
struct TailDef {
    const char* name;
    tp::Vec2 anchor;      // on the body's rectangle
    tp::Vec2 position;    // of the tail's base from that anchor
    float rotation;       // the picture points up; degrees counter-clockwise
    tp::Vec2 patchPivot;  // the patch hides the tail's sides inside the body
    tp::Vec2 patchPosition;
    tp::Vec2 patchSize;
};

// In DirectionType order: Down, Up, Right, Left.
constexpr std::array<TailDef, 4> kTails{{
    {"CursolDown", {0.5f, 0.0f}, {0.0f, kTailInset}, 180.0f, {0.5f, 0.0f}, {0.0f, -3.9f}, {22.0f, 4.9f}},
    {"CursolUp", {0.5f, 1.0f}, {0.0f, -kTailInset}, 0.0f, {0.5f, 0.0f}, {0.0f, -1.0f}, {22.0f, 4.9f}},
    {"CursolRight", {1.0f, 0.5f}, {-kTailInset, 0.0f}, -90.0f, {0.0f, 0.5f}, {-1.0f, 0.0f}, {4.9f, 22.0f}},
    {"CursolLeft", {0.0f, 0.5f}, {kTailInset, 0.0f}, 90.0f, {0.0f, 0.5f}, {-3.9f, 0.0f}, {4.9f, 22.0f}},
}};

// Makes a child that fills its parent: the anchors lie on opposite corners and the offsets are
// zero, so resizing the parent resizes the child.
tp::RectTransform& Stretch(tp::GameObject& parent, std::string name) {
    tp::RectTransform& rt = tp::CreateUIObject(parent, std::move(name));
    rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    return rt;
}

// The tail poses: the one of the Direction is shown, the other three are not.
std::shared_ptr<tp::AnimatorController> TailController() {
    auto controller = std::make_shared<tp::AnimatorController>();
    // The start value 0 agrees with the default state set below, CursolDown.
    controller->AddInt("Direction", 0);
    for (size_t d = 0; d < kTails.size(); ++d) {
        auto pose = std::make_shared<tp::AnimationClip>();
        pose->name = kTails[d].name;
        // Each pose keys all four tails, not just its own, so entering it also hides the tail
        // shown before.
        for (size_t t = 0; t < kTails.size(); ++t)
            pose->Add(tp::AnimProperty::Alpha, {{0.0f, t == d ? 1.0f : 0.0f}}, kTails[t].name);
        controller->AddState(kTails[d].name, pose);
        // The transition leaves from any state, so Direction 2 leads straight to CursolRight
        // whatever pose was showing.
        controller->AddTransition(std::string(tp::AnimatorController::kAnyState), kTails[d].name)
            .When("Direction", tp::ConditionMode::Equals, static_cast<int>(d));
    }
    controller->defaultState = kTails[0].name;
    return controller;
}

// Appear: the bubble pops out of its tail's side (the Mover's pivot) with a small
// overshoot; disappear: it shrinks back into it. The root only has its scale reset,
// since the runner hands the bubble over at scale 0.
tp::ViewAnimationDef ShowAnimation() {
    tp::ViewAnimationDef def;
    auto appear = std::make_shared<tp::AnimationClip>();
    // A track without a name acts on the root, one named "Mover" on that child. The constant 1
    // here undoes the root's scale of 0 without adding a second pop.
    appear->Add(tp::AnimProperty::Scale, {{0.0f, 1.0f}, {0.2f, 1.0f}});
    appear->Add(tp::AnimProperty::Scale,
                {{0.0f, 0.0f, tp::Ease::Out}, {0.14f, 1.06f, tp::Ease::InOut}, {0.2f, 1.0f}}, "Mover");
    // The fade ends at 0.1 s, before the overshoot peaks at 0.14 s, so the peak is seen at full
    // alpha.
    appear->Add(tp::AnimProperty::Alpha, {{0.0f, 0.0f, tp::Ease::Out}, {0.1f, 1.0f}});
    auto disappear = std::make_shared<tp::AnimationClip>();
    disappear->Add(tp::AnimProperty::Scale, {{0.0f, 1.0f}, {0.15f, 1.0f}});
    // Scale and alpha both reach 0 at 0.15 s, the end of the clip, while the root's own scale
    // stays at 1.
    disappear->Add(tp::AnimProperty::Scale, {{0.0f, 1.0f, tp::Ease::In}, {0.15f, 0.0f}}, "Mover");
    disappear->Add(tp::AnimProperty::Alpha, {{0.0f, 1.0f, tp::Ease::In}, {0.15f, 0.0f}});
    def.appearClip = appear;
    def.disappearClip = disappear;
    return def;
}

}  // namespace

// The components come first because later steps need them: the body's look supplies MinWidth,
// FillColor and the layer slots. The caller gets a reference to a view that lives in the tree
// under `parent`.
FukidashiCR& BuildFukidashi(tp::GameObject& parent) {
    tp::RectTransform& rootRect = tp::CreateUIObject(parent, "Fukidashi");
    tp::GameObject& root = rootRect.gameObject();
    FukidashiCR& view = root.AddComponent<FukidashiCR>();
    view.SafeArea = false;
    view.CloseTimeForAtEnd = 0.1f;
    FukidashiChaseCR& chase = root.AddComponent<FukidashiChaseCR>();
    FukidashiPositionCR& position = root.AddComponent<FukidashiPositionCR>();
    FukidashiCursolCR& cursol = root.AddComponent<FukidashiCursolCR>();
    FukidashiFontSizeCR& font = root.AddComponent<FukidashiFontSizeCR>();
    FukidashiBodyCR& look = root.AddComponent<FukidashiBodyCR>();
    // The pointer is set only after AddComponent returns. A Fit run inside that call would find no
    // panel and return; the fit in each update then does the work.
    root.AddComponent<FukidashiPanelFitCR>().FukidashiChaseCR = &chase;

    // The show clips look this object up by name, so renaming it here means renaming it there.
    tp::RectTransform& mover = tp::CreateUIObject(root, "Mover");
    // The pivot is also the point the bubble grows from and shrinks to. It starts at the bottom
    // edge, and FukidashiPositionCR moves it to the top for a hanging bubble.
    mover.SetPivot({0.5f, 0.0f});
    mover.SetSizeDelta({look.MinWidth, 40.0f});
    tp::GameObject& moverObject = mover.gameObject();

    // Body, Outline and Fill each fill their parent, so setting Mover's size is enough to resize
    // them.
    tp::RectTransform& bodyRect = Stretch(moverObject, "Body");
    tp::Image& body = bodyRect.gameObject().AddComponent<tp::Image>();
    body.color = tp::Color{1.0f, 1.0f, 1.0f, 0.0f};  // carries the size; the layers draw
    // Raycasts are off for each image and text built here, which leaves taps to the TapTarget on
    // the root.
    body.raycastTarget = false;
    look.OutlineLayer = &Stretch(bodyRect.gameObject(), "Outline").gameObject();
    look.FillLayer = &Stretch(bodyRect.gameObject(), "Fill").gameObject();

    for (size_t d = 0; d < kTails.size(); ++d) {
        const TailDef& def = kTails[d];
        tp::RectTransform& rt = tp::CreateUIObject(moverObject, def.name);
        rt.SetAnchors(def.anchor, def.anchor);
        rt.SetPivot({0.5f, 0.0f});
        rt.SetSizeDelta({kTailWidth, kTailHeight});
        rt.SetAnchoredPosition(def.position);
        // The turn is about the base's midpoint, so the base stays at its place on the body's edge
        // and only the tip swings round.
        rt.transform().localRotationZ = def.rotation;
        // The poses key Alpha on this object, and the group makes it cover the Patch child too.
        rt.gameObject().AddComponent<tp::CanvasGroup>();
        tp::Image& tail = rt.gameObject().AddComponent<tp::Image>();
        tail.sprite = FukidashiBodyCR::TailSprite(FukidashiShapeType::Normal);
        tail.raycastTarget = false;
        tp::RectTransform& patchRect = tp::CreateUIObject(rt.gameObject(), "Patch");
        patchRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        patchRect.SetPivot(def.patchPivot);
        patchRect.SetSizeDelta(def.patchSize);
        patchRect.SetAnchoredPosition(def.patchPosition);
        tp::Image& patch = patchRect.gameObject().AddComponent<tp::Image>();
        // The fill colour lets the patch blend into the body where it covers the tail's sides.
        patch.color = look.FillColor;
        patch.raycastTarget = false;
        // The index is the direction: Tails[0] is the lower tail and Tails[1] the upper, as the
        // wiring below relies on.
        look.Tails[d] = &tail;
    }

    tp::RectTransform& textRect = tp::CreateUIObject(moverObject, "Text");
    // Anchored to a single point, the text keeps its own fixed width instead of stretching with
    // Mover.
    textRect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    textRect.SetPivot({0.0f, 1.0f});
    textRect.SetSizeDelta({kFukidashiTextWidth, 300.0f});
    tp::Text& text = textRect.gameObject().AddComponent<tp::Text>();
    text.fontSize = kFukidashiFontSize;
    text.lineSpacing = kFukidashiLineSpacing;
    text.color = tp::Color::FromHex(0x1E1E24);
    text.alignment = tp::TextAnchor::UpperLeft;
    text.raycastTarget = false;

    // The "tap for more" marker in the body's lower right corner.
    tp::RectTransform& markerRect = tp::CreateUIObject(moverObject, "Next");
    markerRect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    markerRect.SetPivot({1.0f, 0.0f});
    markerRect.SetSizeDelta({kNextMarkerSize.x, kNextMarkerSize.y});
    markerRect.SetAnchoredPosition({-5.0f, 4.0f});
    tp::Image& marker = markerRect.gameObject().AddComponent<tp::Image>();
    marker.sprite = "Images/Fukidashi/Next";
    marker.raycastTarget = false;
    // Starts hidden, which agrees with a bubble that isn't waiting yet; FukidashiNextMarkerCR
    // switches it from then on.
    marker.SetEnabled(false);
    FukidashiNextMarkerCR& next = root.AddComponent<FukidashiNextMarkerCR>();
    next.Fukidashi = &view;
    next.Marker = &marker;

    // The animator sits on Mover because the poses name Mover's direct children.
    tp::Animator& tails = moverObject.AddComponent<tp::Animator>();
    tails.SetController(TailController());

    // These plain pointers link parts of one bubble only; none leads outside the root's tree.
    view._TextFukidashi = &text;
    view.FukidashiChaseCR = &chase;
    chase.PositionCR = &position;
    chase.CursolCR = &cursol;
    chase.FontSizeCR = &font;
    position.ChaseCR = &chase;
    // The upper tail serves as the measure of the gap in both placements, even when the lower tail
    // is the one shown.
    position.ImageCursolUp = look.Tails[1];
    position.RectTransform = &mover;
    cursol.FukidashiChaseCR = &chase;
    cursol.Animator = &tails;
    cursol.ImageCursolUp = look.Tails[1];
    cursol.ImageCursolDown = look.Tails[0];
    font.FukidashiChaseCR = &chase;
    font.ImageFukidashi = &body;
    font.RectTransform = &mover;
    font.TextMain = &text;
    look.Fukidashi = &view;
    look.Mover = &mover;
    look.Text = &text;

    root.AddComponent<tp::TapTarget>().area = &mover;  // a tap anywhere turns the page; the body shows where
    view.SetAnimator(&tp::CreateViewAnimator(root, ShowAnimation()));
    return view;
}
