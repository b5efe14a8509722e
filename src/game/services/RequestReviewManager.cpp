/*
 * Runs the two-step review flow as a routine: request the flow, wait for its answer, then launch
 * it with the ReviewInfo received. Each wait polls a flag once per frame, and a callback sets that
 * flag.
 */
#include "game/services/RequestReviewManager.hpp"

#include <string>

#include "engine/sys/Log.hpp"
#include "game/services/OfflineServices.hpp"

IReviewService& RequestReviewManager::Review() {
    if (Service != nullptr) return *Service;
    // Kept as a member because the routine holds a reference to the service across frames.
    if (!_offline) _offline = std::make_unique<OfflineReviewService>();
    return *_offline;
}

void RequestReviewManager::RequestReview() {
    StartRoutine(RequestReviewAndroid());
}

tp::Routine RequestReviewManager::RequestReviewAndroid() {
    // The answers are shared with the callbacks: a service may answer after this
    // routine has been stopped with its object.
    struct Step {
        bool done = false;
        ReviewErrorCode error = ReviewErrorCode::NoError;
        ReviewInfo info;
    };
    IReviewService& review = Review();
    auto request = std::make_shared<Step>();
    review.RequestReviewFlow([request](ReviewErrorCode error, ReviewInfo info) {
        request->done = true;
        request->error = error;
        request->info = info;
    });
    while (!request->done) co_await tp::NextFrame{};
    if (request->error != ReviewErrorCode::NoError) {
        tp::Log::Warning(std::string("RequestReview error = ") + ReviewErrorName(request->error));
        co_return;
    }
    // A fresh Step is needed: the first one's flag is already true and would end the second wait
    // at once.
    auto launch = std::make_shared<Step>();
    review.LaunchReviewFlow(request->info, [launch](ReviewErrorCode error) {
        launch->done = true;
        launch->error = error;
    });
    while (!launch->done) co_await tp::NextFrame{};
    if (launch->error != ReviewErrorCode::NoError)
        tp::Log::Warning(std::string("ReviewLaunch error = ") + ReviewErrorName(launch->error));
}
