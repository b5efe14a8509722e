#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "game/bubble/BubbleScene.hpp"
#include "game/bubble/FukidashiBodyCR.hpp"
#include "game/bubble/FukidashiChaseCR.hpp"
#include "game/bubble/FukidashiCursolCR.hpp"
#include "game/bubble/FukidashiPositionCR.hpp"

namespace bubble_test {
namespace {

// The panel is the whole canvas: x -180..180, y -320..320 around its centre.
constexpr float kTop = 320.0f;
constexpr float kBottom = -320.0f;

struct Placed {
    FukidashiCR* bubble;
    FukidashiChaseCR* chase;
    FukidashiPositionCR* position;
    tp::Transform* mover;
};

Placed Start(BubbleScene& s, const std::vector<PageDef>& pages) {
    s.runner->Talk(MakeTalk("T", pages));
    s.runner->OnCameraMovemeneFinished();  // first placement: the bubble jumps to its place
    FukidashiCR* bubble = s.Bubble();
    auto* chase = bubble->FukidashiChaseCR;
    return {bubble, chase, chase->PositionCR, &chase->PositionCR->RectTransform->transform()};
}

TEST(BubblePlacement, TheFirstPlacementHangsTheBubbleOnlyWhenHisHeadIsNearTheTop) {
    struct Case {
        float head;
        bool hangs;
        float y;  // the bubble's edge by the tail: 24 (the tail) below his feet or above his head
    };
    const float feetBelowHead = 2.0f * BubbleScene::kAnchor * 64.0f;
    const std::vector<Case> cases = {{kTop - 90.0f, true, kTop - 90.0f - feetBelowHead - 24.0f},
                                     {kTop - 110.0f, false, kTop - 110.0f + 24.0f}};
    for (const Case& c : cases) {
        BubbleScene s;
        s.PlaceHead(c.head);
        Placed p = Start(s, {{"Hello"}});
        EXPECT_EQ(p.chase->IsAboveHalf(), c.hangs) << c.head;
        EXPECT_NEAR(p.mover->localPosition.y, c.y, 1e-3f) << c.head;
        EXPECT_EQ(p.position->RectTransform->pivot().y, c.hangs ? 1.0f : 0.0f) << c.head;
    }
}

TEST(BubblePlacement, TheSideChangesOnlyPastTheSlackAtTheEdges) {
    BubbleScene s;
    s.PlaceHead(0.0f);
    Placed p = Start(s, {{"Hello"}});
    ASSERT_FALSE(p.chase->IsAboveHalf());
    // PlayY 30: below him once his head rises above top - 20; back above him only below bottom + 80.
    const std::vector<std::pair<float, bool>> path = {
        {kTop - 25.0f, false},    {kTop - 15.0f, true}, {0.0f, true},     {kBottom + 85.0f, true},
        {kBottom + 75.0f, false}, {100.0f, false},      {-100.0f, false}, {kTop - 15.0f, true}};
    for (const auto& [head, hangs] : path) {
        s.PlaceHead(head);
        s.Frame();
        EXPECT_EQ(p.chase->IsAboveHalf(), hangs) << head;
    }
}

TEST(BubblePlacement, EveryMoveTakesOneSecondAtConstantSpeed) {
    for (float distance : {40.0f, 150.0f}) {
        BubbleScene s;
        s.PlaceHead(-100.0f);
        Placed p = Start(s, {{"Hello"}});
        const float from = p.mover->localPosition.y;
        s.PlaceHead(-100.0f + distance);
        s.Frame();  // the move starts; the bubble stays this frame
        EXPECT_FLOAT_EQ(p.mover->localPosition.y, from) << distance;
        s.Frames(16);
        EXPECT_NEAR(p.mover->localPosition.y, from + distance * 0.25f, 1e-3f) << distance;
        s.Frames(16);
        EXPECT_NEAR(p.mover->localPosition.y, from + distance * 0.5f, 1e-3f) << distance;
        s.Frames(31);
        EXPECT_LT(p.mover->localPosition.y, from + distance) << distance;
        s.Frame();
        EXPECT_NEAR(p.mover->localPosition.y, from + distance, 1e-3f) << distance;
    }
}

TEST(BubblePlacement, TheBubbleStaysInsideThePanel) {
    struct Case {
        float head;
        bool hangs;
        float y;
    };
    // A hanging bubble whose anchor is above the top hangs from top - 10 less the tail;
    // a standing one whose anchor is below the bottom stands on bottom + 10 plus the tail.
    const std::vector<Case> cases = {{kTop + 400.0f, true, kTop - 10.0f - 24.0f},
                                     {kBottom - 200.0f, false, kBottom + 10.0f + 24.0f}};
    for (const Case& c : cases) {
        BubbleScene s;
        s.PlaceHead(c.head);
        Placed p = Start(s, {{"Hello"}});
        EXPECT_EQ(p.chase->IsAboveHalf(), c.hangs);
        EXPECT_NEAR(p.mover->localPosition.y, c.y, 1e-3f) << c.head;
    }
}

TEST(BubblePlacement, TheTailTurnsToTheSpeakerAndSlidesWithinItsRange) {
    struct Case {
        float x;  // panel-local x of the descendant
        FukidashiCursolCR::DirectionType direction;
        float tailX;
    };
    const std::vector<Case> cases = {{-300.0f, FukidashiCursolCR::DirectionType::Left, -64.0f},
                                     {250.0f, FukidashiCursolCR::DirectionType::Right, 64.0f},
                                     {40.0f, FukidashiCursolCR::DirectionType::Down, 40.0f}};
    for (const Case& c : cases) {
        BubbleScene s;
        s.PlaceHead(0.0f);
        s.sison->transform().localPosition.x = c.x / 64.0f;
        Placed p = Start(s, {{"Hello"}});
        s.Frame();
        FukidashiCursolCR* cursol = p.chase->CursolCR;
        EXPECT_EQ(cursol->Animator->GetInteger("Direction"), static_cast<int>(c.direction)) << c.x;
        EXPECT_NEAR(cursol->ImageCursolUp->transform().localPosition.x, c.tailX, 1e-3f) << c.x;
        EXPECT_NEAR(cursol->ImageCursolDown->transform().localPosition.x, c.tailX, 1e-3f) << c.x;
    }
}

TEST(BubblePlacement, TheTextShrinksWhileTheBubbleSticksOutAndStartsEachPageAtFull) {
    BubbleScene s;
    s.PlaceHead(kTop - 130.0f);  // standing above him: 130 - 24 units to the top
    std::string tall = "A";
    for (int i = 0; i < 8; ++i) tall += "\\nA";
    Placed p = Start(s, {{tall}, {"Short"}});
    tp::Text* text = p.bubble->_TextFukidashi;
    EXPECT_EQ(text->fontSize, 10);
    s.Frames(4);  // 0.0625 s: one check
    EXPECT_EQ(text->fontSize, 8);
    s.Frames(20);
    EXPECT_EQ(text->fontSize, 8);  // never below the minimum
    s.TypeOut();
    s.Tap();
    EXPECT_EQ(text->fontSize, 10);  // the next page starts at full size
    s.Frames(20);
    EXPECT_EQ(text->fontSize, 10);  // and fits
}

TEST(BubblePlacement, TheBodyFitsTheWholePageBeforeItIsTyped) {
    BubbleScene s;
    s.PlaceHead(-100.0f);
    std::string words;
    for (int i = 0; i < 30; ++i) words += (i ? " " : "") + std::string("word");
    Placed p = Start(s, {{words}});
    s.Frame();
    auto* look = p.bubble->gameObject().GetComponent<FukidashiBodyCR>();
    const tp::Vec2 size = look->BodySize();
    s.TypeOut();
    s.Frame();
    EXPECT_EQ(look->BodySize(), size);  // it did not grow while typing
    const float textWidth = p.bubble->_TextFukidashi->Layout().maxWidth;
    const float textHeight = p.bubble->_TextFukidashi->preferredHeight();
    EXPECT_GE(size.x, textWidth + 2.0f * look->PaddingX);
    EXPECT_GE(size.y, textHeight + 2.0f * look->PaddingY);
    EXPECT_GT(p.bubble->_TextFukidashi->LineTexts().size(), 1u);
}

}  // namespace
}  // namespace bubble_test
