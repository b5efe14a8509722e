/*
 * Turns review error codes into fixed names for log messages.
 */
#include "game/services/PlatformServices.hpp"

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::NoConnection:
            return "NoConnection";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::InternalError:
            return "InternalError";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer.
    return "Unknown";
}
