#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.hpp"
#include "game/bubble/BubbleScene.hpp"
#include "game/bubble/FukidashiNextMarkerCR.hpp"

namespace bubble_test {
namespace {

const FukidashiNextMarkerCR& Marker(const BubbleScene& s) {
    return *s.Bubble()->gameObject().GetComponent<FukidashiNextMarkerCR>();
}

// The marker says "tap for more" only while a typed-out page waits for its tap.
TEST(BubbleNextMarker, ShownOnlyWhileATypedOutPageWaits) {
    BubbleScene s;
    s.runner->Talk(MakeTalk("T", {{"First page here"}, {"Second page"}}));
    ASSERT_NE(s.Bubble(), nullptr);
    s.Frames(8);
    EXPECT_FALSE(Marker(s).Shown()) << "typing";
    s.TypeOut();
    s.Frame();
    EXPECT_TRUE(Marker(s).Shown()) << "page one waits";

    // It blinks softly while it waits, never quite gone.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 80; ++i) {
        s.Frame();
        ASSERT_TRUE(Marker(s).Shown());
        low = std::min(low, Marker(s).Marker->color.a);
        high = std::max(high, Marker(s).Marker->color.a);
    }
    EXPECT_LT(low, 0.5f);
    EXPECT_GT(low, 0.0f);
    EXPECT_GT(high, 0.9f);

    s.Tap();
    s.Frame();
    EXPECT_FALSE(Marker(s).Shown()) << "page two types";
    s.Tap();  // completes the page at once
    s.Frame();
    EXPECT_TRUE(Marker(s).Shown()) << "page two, completed by a tap, waits";
    s.Tap();  // closes the bubble
    for (int i = 0; i < 20; ++i) {
        s.Frame();
        EXPECT_FALSE(Marker(s).Shown()) << "after the closing tap, frame " << i;
    }
}

}  // namespace
}  // namespace bubble_test
