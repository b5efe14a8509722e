#include "tools/StringsCommands.hpp"

namespace author {

int RunStringsCommand(Args /*args*/) {
    PrintError("strings commands are not built yet");
    return kExitFailed;
}

}  // namespace author
