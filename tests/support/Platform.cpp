/*
 * Reports nothing as lacking, so TP_TEST_NEEDS skips no test here.
 */
#include "support/Platform.hpp"

namespace tp::test {

std::optional<std::string> Lacks(Need) {
    return std::nullopt;
}

}  // namespace tp::test
