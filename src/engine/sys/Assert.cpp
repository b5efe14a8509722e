#include "engine/sys/Assert.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/sys/Log.hpp"

namespace tp {

bool AssertFailed(std::string_view condition, std::string_view message, const char* file, int line,
                  bool abort) {
    std::string text = "Assertion failed: ";
    text.append(condition);
    text.append(" (");
    text.append(file != nullptr ? file : "?");
    text.append(":");
    text.append(std::to_string(line));
    text.append("): ");
    text.append(message);
    Log::Error(text);
    if (abort) {
        // A test's log capture would swallow the line; the dying process says it plainly.
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
        std::abort();
    }
    return false;
}

}  // namespace tp
