/*
 * Looks up a language's name in a fixed table that is indexed by the language number itself.
 */
#include "engine/sys/SystemLanguage.hpp"

#include <array>
#include <string_view>

namespace tp::SystemLanguage {

// Accepts any int, so a number from outside can be passed without a range check first. The result
// is a new string that the caller owns.
std::string Name(int language) {
    // The position in this list is the language number, and nothing but the order ties it to the
    // constants in the header: "English" is the eleventh entry and so has index 10, "Japanese" has
    // index 22, and the last three entries are 40, 41 and 42. Inserting, removing or sorting
    // entries would give every later number a wrong name. The array size must change with the
    // list: too small does not compile, and too large leaves empty names at the end.
    static constexpr std::array<std::string_view, 43> kNames = {"Afrikaans",
                                                                "Arabic",
                                                                "Basque",
                                                                "Belarusian",
                                                                "Bulgarian",
                                                                "Catalan",
                                                                "Chinese",
                                                                "Czech",
                                                                "Danish",
                                                                "Dutch",
                                                                "English",
                                                                "Estonian",
                                                                "Faroese",
                                                                "Finnish",
                                                                "French",
                                                                "German",
                                                                "Greek",
                                                                "Hebrew",
                                                                "Hungarian",
                                                                "Icelandic",
                                                                "Indonesian",
                                                                "Italian",
                                                                "Japanese",
                                                                "Korean",
                                                                "Latvian",
                                                                "Lithuanian",
                                                                "Norwegian",
                                                                "Polish",
                                                                "Portuguese",
                                                                "Romanian",
                                                                "Russian",
                                                                "SerboCroatian",
                                                                "Slovak",
                                                                "Slovenian",
                                                                "Spanish",
                                                                "Swedish",
                                                                "Thai",
                                                                "Turkish",
                                                                "Ukrainian",
                                                                "Vietnamese",
                                                                "ChineseSimplified",
                                                                "ChineseTraditional",
                                                                "Unknown"};
    // Indexes 0 to 42 have a name. Outside that range the number itself becomes the text, so 43
    // gives "43" and -1 gives "-1", while 42 gives the entry "Unknown". This keeps an unexpected
    // value readable and the array access in bounds.
    if (language < 0 || static_cast<size_t>(language) >= kNames.size()) return std::to_string(language);
    return std::string(kNames[static_cast<size_t>(language)]);
}

}  // namespace tp::SystemLanguage
