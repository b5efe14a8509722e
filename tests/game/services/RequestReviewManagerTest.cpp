/*
 * Runs the review manager against a scripted store service. A test asks for a review, hands back
 * the answer to the request and then to the launch, and steps a frame after an answer so the
 * manager can act on it. The service counts requests and launches, while the log capture shows
 * which failures became warnings.
 */
#include "game/services/RequestReviewManager.hpp"

#include <gtest/gtest.h>

#include "engine/sys/Log.hpp"
#include "support/ScriptedServices.hpp"
#include "support/TestScene.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Review : public ::testing::Test {
protected:
    tp::test::ScriptedReviewService review;
    // The scene keeps the address of review, so review stays declared above it: members are built
    // in this order and destroyed in reverse.
    tp::test::TestScene game{[this] {
        tp::test::TestSceneOptions options;
        options.controller = tp::test::ControllerOf<tp::test::QuietController>();
        options.services.Review = &review;
        return options;
    }()};
    RequestReviewManager& manager = *game.Param().RequestReviewManager;
    tp::LogCapture log;

    void SetUp() override { game.Frame(kFrame); }
};

TEST_F(Review, TheFlowIsRequestedThenLaunchedEachAfterItsAnswer) {
    manager.RequestReview();
    EXPECT_EQ(review.requests, 1);
    game.Frame(kFrame);
    EXPECT_EQ(review.launches, 0);  // still waiting for the request
    review.request(ReviewErrorCode::NoError, ReviewInfo{3});
    game.Frame(kFrame);
    EXPECT_EQ(review.launches, 1);
    review.launch(ReviewErrorCode::NoError);
    game.Frame(kFrame);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning), 0);
}

TEST_F(Review, AFailedRequestIsAWarningAndNothingIsLaunched) {
    manager.RequestReview();
    review.request(ReviewErrorCode::NoConnection, ReviewInfo{});
    // Three frames, not one, so that a launch started late would still be counted.
    for (int i = 0; i < 3; ++i) game.Frame(kFrame);
    EXPECT_EQ(review.launches, 0);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "RequestReview error = NoConnection"), 1);
}

TEST_F(Review, AFailedLaunchIsAWarning) {
    manager.RequestReview();
    review.request(ReviewErrorCode::NoError, ReviewInfo{1});
    game.Frame(kFrame);
    review.launch(ReviewErrorCode::InternalError);
    game.Frame(kFrame);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "ReviewLaunch error = InternalError"), 1);
}

TEST(OfflineReview, TheRequestIsOnlyLogged) {
    // No service is passed in here, so the scene's default answers and the request ends as an Info
    // line.
    tp::test::TestScene game;
    game.Frame(kFrame);
    tp::LogCapture log;
    game.Param().RequestReviewManager->RequestReview();
    game.Frame(kFrame);
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "review was asked for"), 1);
}

}  // namespace
