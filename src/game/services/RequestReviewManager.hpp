#pragma once

#include <memory>

#include "engine/object/Component.hpp"
#include "engine/time/Routine.hpp"
#include "game/services/PlatformServices.hpp"

// Asks the app store for its in-app review prompt.
class RequestReviewManager : public tp::Component {
public:
    IReviewService* Service = nullptr;  // set when the scene is assembled; none: the offline stand-in

    // Starts RequestReviewAndroid on this component and returns at once.
    void RequestReview();
    // Requests the review flow, then launches it; a failure of either is a warning.
    tp::Routine RequestReviewAndroid();

private:
    IReviewService& Review();
    std::unique_ptr<IReviewService> _offline;
};
