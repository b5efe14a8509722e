/*
 * Works out the platform's language number from the process environment. The first usable variable
 * supplies a locale name, and the language code at its start picks the number.
 */
#include "engine/sys/Device.hpp"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/sys/SystemLanguage.hpp"
namespace tp {

int LanguageFromLocaleName(const char* name) {
    using namespace SystemLanguage;
    if (name == nullptr || *name == '\0') return English;
    std::string code(name);
    // Cuts at the first separator, so "pt_BR.UTF-8" gives "pt"; a name without a separator stays
    // whole.
    code = code.substr(0, code.find_first_of("_.@:-"));
    struct Entry {
        const char* code;
        int language;
    };
    static constexpr Entry kTable[] = {{"ja", Japanese}, {"en", English},   {"zh", Chinese}, {"es", Spanish},
                                       {"tr", Turkish},  {"fr", French},    {"de", German},  {"it", Italian},
                                       {"ko", Korean},   {"pt", Portuguese}};
    // The region is already cut from the code, so the full name is searched: "zh_TW" gives 41,
    // "zh_CN" gives 40.
    if (code == "zh") {
        std::string full(name);
        if (full.find("TW") != std::string::npos || full.find("HK") != std::string::npos)
            return ChineseTraditional;
        return ChineseSimplified;
    }
    for (const Entry& e : kTable)
        if (code == e.code) return e.language;
    return Unknown;
}

int DetectSystemLanguage() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // The C and POSIX locales name no language, so the search moves on. The first other value
        // decides, even when it maps to Unknown.
        if (value != nullptr && *value != '\0' && std::strcmp(value, "C") != 0 &&
            std::strcmp(value, "POSIX") != 0 && std::strncmp(value, "C.", 2) != 0)
            return LanguageFromLocaleName(value);
    }
    return SystemLanguage::English;
}

}  // namespace tp
