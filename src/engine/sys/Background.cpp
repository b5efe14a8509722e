/*
 * Makes std::async start its work on another thread.
 */
#include "engine/sys/Background.hpp"

namespace tp {

std::launch BackgroundLaunch() {
    return std::launch::async;
}

}  // namespace tp
