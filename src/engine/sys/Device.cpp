#include "engine/sys/Device.hpp"

#include <cstdlib>
#include <cstring>
#include <string>

namespace tp {

int LanguageFromLocaleName(const char* name) {
    if (name == nullptr || *name == '\0') return 10;
    std::string code(name);
    code = code.substr(0, code.find_first_of("_.@:-"));
    struct Entry {
        const char* code;
        int language;
    };
    static constexpr Entry kTable[] = {{"ja", 22}, {"en", 10}, {"zh", 6},  {"es", 34}, {"tr", 37},
                                       {"fr", 14}, {"de", 15}, {"it", 21}, {"ko", 23}, {"pt", 28}};
    if (code == "zh") {
        std::string full(name);
        if (full.find("TW") != std::string::npos || full.find("HK") != std::string::npos) return 41;
        return 40;
    }
    for (const Entry& e : kTable)
        if (code == e.code) return e.language;
    return 42;  // the platform's "unknown"
}

int DetectSystemLanguage() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value != nullptr && *value != '\0' && std::strcmp(value, "C") != 0 &&
            std::strcmp(value, "POSIX") != 0 && std::strncmp(value, "C.", 2) != 0)
            return LanguageFromLocaleName(value);
    }
    return 10;
}

}  // namespace tp
