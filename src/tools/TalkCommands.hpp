#pragma once

#include "tools/ToolCommon.hpp"

namespace author {

// `timeparcel-author talk ...`; args start after "talk".
int RunTalkCommand(Args args);

}  // namespace author
