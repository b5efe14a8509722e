/*
 * Runs two kinds of gauge frame by frame and checks how the fill approaches the value. GuageA
 * moves a single image by a fixed step per frame, while GuageB spreads its value over five circles
 * that change one at a time. In both, a test sets _nowValue, runs frames and reads the fill
 * amounts, so the movement comes from the controllers' frame updates. The last step must land on
 * the target without passing it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/views/GuageAController.hpp"
#include "game/views/GuageBController.hpp"

namespace {

// A bar: the controller on the fillable image's own object.
struct Bar {
    // Declaration order matters: the image is created in the scene, and the controller is then
    // added to the image's own object.
    tp::Scene scene;
    tp::Image& image;
    GuageAController& guage;
    Bar()
        : image(
              tp::CreateUIObject(scene.CreateObject("Panel"), "Bar").gameObject().AddComponent<tp::Image>()),
          guage(image.gameObject().AddComponent<GuageAController>()) {
        image.fillMethod = tp::FillMethod::Horizontal;
        // With this maximum a value of 400 means a target fill of 0.4.
        guage.MAX_VALUE = 1000.0f;
    }
};

TEST(GuageA, MovesTowardTheValueByAQuarterPercentPerFrame) {
    Bar bar;
    bar.image.SetFillAmount(0.5f);
    // The distance is 0.1 and each frame covers 0.0025, so the first frame gives 0.4975 and the
    // target is reached after 0.1 / 0.0025 = 40 frames.
    bar.guage._nowValue = 400;
    bar.scene.RunFrame(0.016f);
    EXPECT_FLOAT_EQ(bar.image.fillAmount(), 0.4975f);
    for (int frame = 1; frame < 40; ++frame) bar.scene.RunFrame(0.016f);
    EXPECT_FLOAT_EQ(bar.image.fillAmount(), 0.4f);  // the fortieth step lands on it
    // One more frame shows that the bar rests on the target and does not swing around it.
    bar.scene.RunFrame(0.016f);
    EXPECT_FLOAT_EQ(bar.image.fillAmount(), 0.4f);
}

TEST(GuageA, ACloseTargetIsReachedInOneFrameAndTheFillStaysWithinTheBar) {
    struct Case {
        float from;
        int value;
        float after;
    };
    // From 0.5 toward 0.499 the gap of 0.001 is smaller than a step, so the bar takes the target
    // itself. A value of 1500 would mean 1.5 and is held at 1, and a full step from 0.999 would
    // reach 1.0015 but also stops at 1.
    for (const Case& c : {Case{0.5f, 499, 0.499f}, Case{0.4990f, 500, 0.5f}, Case{1.0f, 1500, 1.0f},
                          Case{0.999f, 5000, 1.0f}, Case{0.0f, 0, 0.0f}}) {
        Bar bar;
        bar.image.SetFillAmount(c.from);
        bar.guage._nowValue = c.value;
        bar.scene.RunFrame(0.016f);
        EXPECT_FLOAT_EQ(bar.image.fillAmount(), c.after) << c.from << " toward " << c.value;
    }
}

TEST(GuageA, AnEmptyBarTakesFourHundredFramesToFill) {
    Bar bar;
    bar.image.SetFillAmount(0.0f);
    bar.guage._nowValue = 1000;
    int frames = 0;
    // The limit of 1000 frames ends the loop if the bar never fills, so a failure shows up as a
    // wrong count and not as a hang.
    while (bar.image.fillAmount() < 1.0f && frames < 1000) {
        bar.scene.RunFrame(0.016f);
        ++frames;
    }
    EXPECT_NEAR(frames, 400, 1);  // float steps of 0.0025 may land one frame either side
}

// Five circles, as in the gauges view.
struct Circles {
    tp::Scene scene;
    GuageBController* guage = nullptr;
    std::array<tp::Image*, 5> images{};
    // The order of _ImageGuages is the order in which circles fill, so images keeps the same order
    // for the checks by index.
    explicit Circles(float startFill) {
        tp::GameObject& root = scene.CreateObject("EN");
        guage = &root.AddComponent<GuageBController>();
        for (int i = 0; i < 5; ++i) {
            images[static_cast<size_t>(i)] = &root.AddChild("Circle").AddComponent<tp::Image>();
            images[static_cast<size_t>(i)]->SetFillAmount(startFill);
            guage->_ImageGuages.push_back(images[static_cast<size_t>(i)]);
        }
    }
    std::vector<float> Fills() const {
        std::vector<float> out;
        for (const tp::Image* image : images) out.push_back(image->fillAmount());
        return out;
    }
    // How many circles are between empty and full.
    int Partial() const {
        // Each comparison adds 0 or 1. Both limits are strict, so a circle that stops just short
        // of 0 or 1 still counts as partial.
        int n = 0;
        for (const tp::Image* image : images) n += image->fillAmount() > 0.0f && image->fillAmount() < 1.0f;
        return n;
    }
};

TEST(GuageB, RisingFillsOneCircleAfterAnotherThenThePart) {
    Circles c(0.0f);
    // Five circles share 10000, so each stands for 2000: 9000 fills four, and the remaining 1000
    // fills half of the fifth.
    c.guage->_nowValue = 9000;
    for (int frame = 0; frame < 200; ++frame) {
        c.scene.RunFrame(0.016f);
        ASSERT_LE(c.Partial(), 1);
        // A circle only starts once every one before it is full.
        for (size_t i = 1; i < 5; ++i)
            if (c.images[i]->fillAmount() > 0.0f) {
                ASSERT_FLOAT_EQ(c.images[i - 1]->fillAmount(), 1.0f);
            }
    }
    EXPECT_EQ(c.Fills(), (std::vector<float>{1, 1, 1, 1, 0.5f}));
}

TEST(GuageB, FullCirclesAtTheTopValueDoNotChange) {
    Circles c(1.0f);
    c.guage->_nowValue = 10000;
    c.scene.RunFrame(0.016f);
    EXPECT_EQ(c.Fills(), (std::vector<float>{1, 1, 1, 1, 1}));
    c.guage->_nowValue = 14000;  // above the range: all full, nothing to do
    c.scene.RunFrame(0.016f);
    EXPECT_EQ(c.Fills(), (std::vector<float>{1, 1, 1, 1, 1}));
}

TEST(GuageB, FallingEmptiesTheLastCircleInStepsThatLandOnTheTarget) {
    Circles c(1.0f);
    c.guage->_nowValue = 9000;
    std::vector<float> steps;
    // Only changes are recorded, so frames spent resting on the target add nothing. Sixteen steps
    // of 0.03 go from 1 to 0.52, and the remaining 0.02 makes the seventeenth entry.
    for (int frame = 0; frame < 30; ++frame) {
        c.scene.RunFrame(0.016f);
        if (steps.empty() || steps.back() != c.images[4]->fillAmount())
            steps.push_back(c.images[4]->fillAmount());
    }
    ASSERT_EQ(steps.size(), 17u);  // sixteen steps of 0.03, then the rest
    EXPECT_NEAR(steps[0], 0.97f, 1e-6f);
    EXPECT_NEAR(steps[15], 0.52f, 1e-5f);
    // The comparison is exact because the last step has to store the target itself, not a sum of
    // float steps close to it.
    EXPECT_EQ(steps.back(), 0.5f);
    EXPECT_EQ(c.Fills(), (std::vector<float>{1, 1, 1, 1, 0.5f}));
}

TEST(GuageB, FallingFarEmptiesFromTheLastCircleDown) {
    Circles c(1.0f);
    // 3000 is one full circle and half of the second. Three and a half circles have to empty at
    // 0.03 per frame, which takes about 120 of the 300 frames.
    c.guage->_nowValue = 3000;
    for (int frame = 0; frame < 300; ++frame) {
        c.scene.RunFrame(0.016f);
        ASSERT_LE(c.Partial(), 1);
        // This mirrors the rising rule: a circle may start to empty only once the one after it is
        // completely empty.
        for (size_t i = 0; i + 1 < 5; ++i)
            if (c.images[i]->fillAmount() < 1.0f) {
                ASSERT_EQ(c.images[i + 1]->fillAmount(), 0.0f);
            }
    }
    EXPECT_EQ(c.Fills(), (std::vector<float>{1, 0.5f, 0, 0, 0}));
}

}  // namespace
