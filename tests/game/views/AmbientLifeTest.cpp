/*
 * Runs small idle motions (breathing, blinking, drifting dust, machine lamps) frame by frame and
 * measures them from outside, through transforms, colours and enabled flags. The scenes get a
 * seeded random source and advance by a fixed sixtieth of a second, so a run can be repeated.
 * Expected times carry a margin of a frame or so, because a change can only be seen on a frame.
 * The last test drives AmbientPace by itself, with plain times instead of a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sys/Random.hpp"
#include "game/views/DustMotesCR.hpp"
#include "game/views/MachineLampCR.hpp"
#include "game/views/SisonBlinkCR.hpp"
#include "game/views/SisonBreathCR.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A figure like the descendant: head and body sharing one frame, eyelids over the
// head, and the idle motions on a child object of their own.
struct Figure {
    // Must stand before scene, which is given its address: members are made in this order and
    // destroyed in reverse, so the random source outlives the scene that draws from it.
    tp::StdRandom random{7};
    tp::Scene scene{tp::SceneServices{nullptr, &random, nullptr, nullptr, nullptr}};
    tp::SpriteRenderer* head = nullptr;
    tp::SpriteRenderer* body = nullptr;
    tp::SpriteRenderer* lids = nullptr;
    SisonBreathCR* breath = nullptr;
    SisonBlinkCR* blink = nullptr;

    Figure() {
        tp::GameObject& root = scene.CreateObject("Sison");
        head = &Part(root, "Head", 3);
        body = &Part(root, "Body", 2);
        lids = &Part(root, "Eyelids", 4);
        // Open eyes mean that the lids are not drawn, so the tests take an enabled lid renderer
        // for closed eyes.
        lids->SetEnabled(false);
        // Both motions sit on this one child, so switching it off stops breath and blink together
        // and leaves the drawn parts active.
        tp::GameObject& life = root.AddChild("Breath");
        breath = &life.AddComponent<SisonBreathCR>();
        breath->Watch = head;
        breath->Parts = {&head->transform(), &body->transform(), &lids->transform()};
        blink = &life.AddComponent<SisonBlinkCR>();
        blink->Head = head;
        blink->Eyelids = lids;
    }
    static tp::SpriteRenderer& Part(tp::GameObject& root, const char* name, int order) {
        tp::GameObject& part = root.AddChild(name);
        // Centre and height are the same for all the parts, which puts their lower edge at 0.15 -
        // 0.975 = -0.825. The breath test repeats these numbers, so they have to change together.
        part.transform().localPosition = {0.0f, 0.15f, 0.0f};
        auto& renderer = part.AddComponent<tp::SpriteRenderer>();
        renderer.size = {1.3f, 1.95f};
        renderer.sortingOrder = order;
        return renderer;
    }
    void Run(float seconds) {
        // Rounded, because the float quotient can land just below a whole number: 0.2 s is 12
        // frames, and cutting off the fraction could give 11.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) scene.RunFrame(kFrame);
    }
};

// The length runs from the first closed frame to the end of the last one, so lids seen closed on 7
// frames give 7/60, about 0.117 s.
struct Closure {
    double start;
    double seconds;
};

// Runs the figure and notes every time the lids close, and for how long.
std::vector<Closure> Blinks(Figure& f, float seconds) {
    std::vector<Closure> out;
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
        f.scene.RunFrame(kFrame);
        const double now = f.scene.Time().time;
        if (!f.lids->enabled()) continue;
        // Decides whether this closed frame continues the last closure. On consecutive frames the
        // gap since its end is 0; after one open frame it is one frame and still joins; after two
        // it exceeds 1.5 and starts a new entry. The half frame absorbs rounding in the times.
        if (out.empty() || now - (out.back().start + out.back().seconds) > 1.5 * kFrame)
            out.push_back({now, 0.0});
        out.back().seconds = now - out.back().start + kFrame;
    }
    return out;
}

TEST(SisonBlink, BlinksBrieflyEveryThreeToSixSeconds) {
    for (const unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Figure f;
        // Replaces the value in place, so the address given to the scene stays good.
        f.random = tp::StdRandom(seed);
        const std::vector<Closure> blinks = Blinks(f, 90.0f);
        // A cycle is a wait of 3 to 6 s and 0.12 s with closed lids, so 90 s hold between 90 /
        // 6.12, about 14.7, and 90 / 3.12, about 28.8 of them.
        ASSERT_GE(blinks.size(), 14u);
        ASSERT_LE(blinks.size(), 30u);
        EXPECT_GE(blinks.front().start, 3.0 - kFrame);
        EXPECT_LE(blinks.front().start, 6.0 + 2 * kFrame);
        for (size_t i = 0; i < blinks.size(); ++i) {
            // The run may end while the lids are closed, so the length of the last closure is not
            // checked.
            if (i + 1 < blinks.size()) {
                EXPECT_NEAR(blinks[i].seconds, 0.12, 1.5 * kFrame) << i;
            }
            if (i == 0) continue;
            const double open = blinks[i].start - (blinks[i - 1].start + blinks[i - 1].seconds);
            EXPECT_GE(open, 3.0 - 2 * kFrame) << i;
            EXPECT_LE(open, 6.0 + 2 * kFrame) << i;
        }
    }
}

TEST(SisonBlink, TheLidsTakeTheHeadsColourAndAlpha) {
    Figure f;
    f.head->color = {1.0f, 0.9f, 0.8f, 0.5f};  // halfway through his appearance
    f.random = tp::StdRandom(3);
    f.Run(0.2f);
    // 600 frames are 10 s, more than the longest wait of 6 s. The bound ends the loop even if no
    // blink comes, and the assertion after it reports that.
    for (int i = 0; i < 600 && !f.blink->EyesClosed(); ++i) f.scene.RunFrame(kFrame);
    ASSERT_TRUE(f.blink->EyesClosed());
    EXPECT_EQ(f.lids->color, f.head->color);
}

// Before his first appearance he is not drawn: no breath, no blink, and the
// wait to his first blink starts only when he shows.
TEST(SisonIdle, NothingMovesWhileHeIsHiddenOrTheMotionsAreOff) {
    struct Case {
        const char* name;
        bool hideHead;
        bool deactivate;
    };
    for (const Case& c : {Case{"hidden by alpha", true, false}, Case{"motions inactive", false, true}}) {
        SCOPED_TRACE(c.name);
        Figure f;
        if (c.hideHead) f.head->color.a = 0.0f;
        // A few frames pass before the values are taken, so what the first frames set up is not
        // mistaken for movement.
        f.Run(0.1f);
        if (c.deactivate) f.breath->gameObject().SetActive(false);
        const float untilBlink = f.blink->SecondsToNextBlink();
        // Hidden, he stands at rest; switched off, the motions stop where they were.
        const float scale = f.head->transform().localScale.y;
        const float y = f.body->transform().localPosition.y;
        if (c.hideHead) {
            EXPECT_EQ(scale, 1.0f);
            EXPECT_EQ(y, 0.15f);
        }
        // Twenty seconds are longer than three of the slowest blink cycles and five breaths, so a
        // motion still running would show.
        for (int i = 0; i < 20 * 60; ++i) {
            f.scene.RunFrame(kFrame);
            ASSERT_FALSE(f.lids->enabled());
            ASSERT_EQ(f.head->transform().localScale.y, scale);
            ASSERT_EQ(f.body->transform().localPosition.y, y);
        }
        // The countdown itself has to stand still. If only the drawing were held back, the wait
        // would have run out by the time he shows.
        EXPECT_FLOAT_EQ(f.blink->SecondsToNextBlink(), untilBlink);
    }
}

TEST(SisonBreath, GrowsALittleAndBackOnItsFeetInAFewSeconds) {
    Figure f;
    // This is -0.825. A part scales about its centre, so while growing it must also rise by half
    // of what it gains: at scale 1.012 the centre goes from 0.15 to about 0.1617.
    const float bottom = 0.15f - 1.95f * 0.5f;
    float low = 2.0f, high = 0.0f;
    double lastPeak = -1.0, period = 0.0;
    float previous = 1.0f;
    bool rising = true;
    for (int i = 0; i < 12 * 60; ++i) {
        f.scene.RunFrame(kFrame);
        for (const tp::SpriteRenderer* part : {f.head, f.body, f.lids}) {
            const tp::Transform& t = part->transform();
            ASSERT_FLOAT_EQ(t.localScale.x, t.localScale.y);
            // The soles stay on the floor while he grows.
            ASSERT_NEAR(t.localPosition.y - 1.95f * 0.5f * t.localScale.y, bottom, 1e-5f);
        }
        const float s = f.head->transform().localScale.y;
        low = std::min(low, s);
        high = std::max(high, s);
        // A peak is noticed on the first frame that falls after a rise. That delay is about the
        // same each time, so the difference of two peaks still gives the period. The 12 s hold
        // three breaths of 3.6 s, and the last pair of peaks counts.
        if (rising && s < previous) {
            if (lastPeak >= 0.0) period = f.scene.Time().time - lastPeak;
            lastPeak = f.scene.Time().time;
        }
        // Frames with an unchanged scale keep the direction. If they counted as falling, a peak on
        // which the scale rests for some frames would be missed.
        if (s != previous) rising = s > previous;
        previous = s;
    }
    EXPECT_GE(low, 1.0f);
    EXPECT_LT(low, 1.001f);
    EXPECT_GT(high, 1.01f);
    EXPECT_LE(high, 1.0125f);
    EXPECT_NEAR(period, 3.6, 0.1);
}

// Drawn on whole pixels, he grows a pixel at a time: a smaller change would cost a
// redraw that changes nothing.
TEST(SisonBreath, GrowsInWholePixelsOfTheCamera) {
    Figure f;
    tp::GameObject& eye = f.scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<tp::Camera>().SetPixelRect({0, 0, 360, 640});  // 64 px per unit
    std::vector<float> sizes;
    for (int i = 0; i < 4 * 60; ++i) {
        f.scene.RunFrame(kFrame);
        const float pixels = 1.95f * 64.0f * f.head->transform().localScale.y;
        // Only changes are noted, which leaves the size at rest, one pixel more, and the size at
        // rest again. Growth of 1.2 % would be about 1.5 px, of which the whole pixel shows. The 4
        // s cover one breath of 3.6 s.
        if (sizes.empty() || pixels != sizes.back()) sizes.push_back(pixels);
    }
    // 1.2 % of 125 px: up a pixel and back within a breath, in steps of one pixel.
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_NEAR(sizes[1] - sizes[0], 1.0f, 1e-3f);
    EXPECT_NEAR(sizes[2] - sizes[1], -1.0f, 1e-3f);
}

TEST(DustMotes, DriftDownTheirShaftsAndComeRoundAgain) {
    tp::StdRandom random{11};
    tp::Scene scene{tp::SceneServices{nullptr, &random, nullptr, nullptr, nullptr}};
    auto& dust = scene.CreateObject("Dust").AddComponent<DustMotesCR>();
    // An upright band 1 wide and 4 high, and one that leans.
    dust.Shafts = {{{0, 2}, {1, 2}, {0, -2}, {1, -2}}, {{3, 2}, {4, 2}, {2, -2}, {3, -2}}};
    dust.Count = 12;
    // The motes are there once a frame has run, so Shafts and Count have to be set before it.
    scene.RunFrame(kFrame);
    ASSERT_EQ(dust.Motes().size(), 12u);
    std::vector<tp::Vec3> start;
    for (const tp::SpriteRenderer* m : dust.Motes()) start.push_back(m->transform().localPosition);
    int moves = 0;
    int wraps = 0;
    // Zero is the top of a shaft, so the first comparison can't count as a wrap.
    std::vector<float> previous(12, 0.0f);
    for (int i = 0; i < 60 * 60; ++i) {
        const tp::Vec3 before = dust.Motes()[0]->transform().localPosition;
        scene.RunFrame(kFrame);
        moves += !(dust.Motes()[0]->transform().localPosition == before);
        for (size_t m = 0; m < 12; ++m) {
            const tp::Vec3 p = dust.Motes()[m]->transform().localPosition;
            const float along = (2.0f - p.y) / 4.0f;  // 0 at the top
            // Even motes fall in the upright shaft and odd ones in the leaning one, whose left
            // edge goes from 3 at the top to 2 at the bottom: halfway down, along is 0.5 and the
            // edge 2.5.
            const float left = m % 2 == 0 ? 0.0f : 3.0f - along;
            ASSERT_GE(p.x, left - 1e-4f) << m;
            ASSERT_LE(p.x, left + 1.0f + 1e-4f) << m;
            ASSERT_GT(dust.Motes()[m]->color.a, 0.0f);
            // Along grows as a mote sinks, so a drop by more than half the shaft within one frame
            // means that it went back to the top.
            wraps += along < previous[m] - 0.5f;
            previous[m] = along;
        }
    }
    // Paced below the frame rate: 20 steps a second, not 60.
    EXPECT_NEAR(moves, 20 * 60, 30);
    EXPECT_GT(wraps, 0) << "motes come round at the top";
}

TEST(MachineLamps, OneLampPulsesNowAndThenWhileTheMachineShows) {
    tp::StdRandom random{5};
    tp::Scene scene{tp::SceneServices{nullptr, &random, nullptr, nullptr, nullptr}};
    tp::GameObject& machine = scene.CreateObject("BGMahineCR");
    auto& platform = machine.AddChild("Platform").AddComponent<tp::SpriteRenderer>();
    auto& lamps = machine.AddChild("Lamps").AddComponent<MachineLampCR>();
    lamps.Watch = &platform;
    lamps.Spots = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.0f}};
    std::vector<double> starts;
    int lastPulsing = -1;
    for (int i = 0; i < 60 * 60; ++i) {
        scene.RunFrame(kFrame);
        int lit = 0;
        for (const tp::SpriteRenderer* lamp : lamps.Lamps()) lit += lamp->enabled();
        ASSERT_LE(lit, 1);
        // Pulsing() is negative while no lamp pulses, so a start is the change from a negative
        // value to an index.
        if (lamps.Pulsing() >= 0 && lastPulsing < 0) starts.push_back(scene.Time().time);
        lastPulsing = lamps.Pulsing();
    }
    // Starts lie 4.2 to 9.2 s apart, a pulse of 1.2 s and a wait of 3 to 8 s. Even the slowest
    // run, with starts at about 8, 17.2, 26.4, 35.6, 44.8 and 54 s, has six in a minute.
    ASSERT_GE(starts.size(), 6u);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 1.2 + 3.0 - 2 * kFrame);
        EXPECT_LE(starts[i] - starts[i - 1], 1.2 + 8.0 + 2 * kFrame);
    }
    platform.color.a = 0.0f;  // the machine is hidden
    // Checked from the first hidden frame on, so a pulse under way has to go out at once. Thirty
    // seconds are far longer than the longest wait, so a new pulse would show too.
    for (int i = 0; i < 30 * 60; ++i) {
        scene.RunFrame(kFrame);
        for (const tp::SpriteRenderer* lamp : lamps.Lamps()) ASSERT_FALSE(lamp->enabled());
    }
}

}  // namespace

namespace {

// Paces of one interval step in the same frames, whenever they began, so the
// frames between steps draw nothing new.
TEST(AmbientPace, StepsOnWholeIntervalsOfGameTime) {
    AmbientPace early;
    AmbientPace late;
    int steps = 0;
    for (int frame = 1; frame <= 120; ++frame) {
        const double now = frame / 60.0;
        const bool a = early.Tick(now);
        // Frame 7 lies between two steps, which at 20 a second fall on about frames 6 and 9. A
        // pace that counted from its own first call would step near frame 10 instead and drift
        // apart from the early one.
        if (frame < 7) continue;  // the second starts later
        const bool b = late.Tick(now);
        if (frame > 7) {
            EXPECT_EQ(a, b) << frame;
        }
        steps += a;
        EXPECT_FALSE(early.Tick(now)) << "once per frame";
    }
    // Frames 7 to 120 are 114 frames; one step in three gives 38, the upper end of what is
    // allowed.
    EXPECT_NEAR(steps, 37, 1);  // 20 a second from frame 7 to 120
}

}  // namespace
