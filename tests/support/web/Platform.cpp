/*
 * Tells a browser build's tests what the platform cannot do, as a sentence that gives the reason;
 * an empty optional means the need is met.
 */
#include "support/Platform.hpp"

namespace tp::test {

std::optional<std::string> Lacks(Need need) {
    switch (need) {
        case Need::Programs:
            return "a browser build cannot start programs (and its game is a page, not a command)";
        case Need::TimeZones:
            return "emscripten's libc ignores TZ: local time is the host's";
        case Need::Sound:
            return "SDL's audio drivers need threads, which a browser build has none of";
        case Need::FileLocks:
            return "emscripten's flock locks nothing: a page is the only program on its files";
        case Need::FileTimes:
            return "under node the modification times a test sets are not the ones read back";
    }
    // A need without a case above counts as met.
    return std::nullopt;
}

}  // namespace tp::test
