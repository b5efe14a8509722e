#pragma once

#include "engine/sys/SystemLanguage.hpp"

namespace tp {

// Facts about the device the game asks for.
struct Device {
    // The platform's language number (see SystemLanguage).
    int systemLanguage = SystemLanguage::English;
    // Running on iOS (the store of the maker's other games differs).
    bool ios = false;
};

// Reads LANGUAGE / LC_ALL / LC_MESSAGES / LANG and maps the language to the platform's number.
int DetectSystemLanguage();
// Maps a locale name such as "ja_JP.UTF-8" or "en" to the platform's language number.
int LanguageFromLocaleName(const char* name);

}  // namespace tp
