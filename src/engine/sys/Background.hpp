#pragma once

#include <future>

namespace tp {

// How work that may run beside the frame loop is started with std::async: on a
// thread of its own where the platform has threads, else where its result is
// first asked for (a browser page without cross-origin isolation has none, and
// an async launch there never runs).
std::launch BackgroundLaunch();

}  // namespace tp
