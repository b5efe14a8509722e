#pragma once

#include "tools/ToolCommon.hpp"

namespace author {

// `timeparcel-author strings ...`; args start after "strings".
int RunStringsCommand(Args args);

}  // namespace author
