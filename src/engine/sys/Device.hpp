#pragma once

namespace tp {

// Facts about the device the game asks for.
struct Device {
    // The platform's language number (10 English, 22 Japanese, 6/40/41 Chinese, ...).
    int systemLanguage = 10;
};

// Reads LANGUAGE / LC_ALL / LC_MESSAGES / LANG and maps the language to the platform's number.
int DetectSystemLanguage();
// Maps a locale name such as "ja_JP.UTF-8" or "en" to the platform's language number.
int LanguageFromLocaleName(const char* name);

}  // namespace tp
