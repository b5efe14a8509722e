/*
 * Asks fontconfig for a font file and then checks the answer, because fontconfig replies with a
 * near match when it lacks the font that was asked for. Both public searches build a query pattern
 * and pass it to Match, with a test the answer must pass. The default search goes from the
 * environment variable to a fixed family to any font listing Japanese, and the first hit ends it.
 * Results are plain copies, so no fontconfig object outlives a call.
 */
#include "backend/FontLocator.hpp"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/sys/Log.hpp"

namespace tp {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Takes the first value only. The string belongs to the pattern, so it is copied before the
// pattern can go away.
std::string GetString(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
    return reinterpret_cast<const char*>(value);
}

bool CoversJapanese(FcPattern* pattern) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(pattern, FC_LANG, 0, &langs) != FcResultMatch || langs == nullptr) return false;
    return FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
}

// The best match for the pattern, or nothing when fontconfig's answer fails `accept`.
template <class Accept>
std::optional<FontFace> Match(Pattern query, Accept accept) {
    if (!query) return std::nullopt;
    // FcFontMatch needs both substitutions done first: the configuration's rules, then defaults
    // for whatever the query still leaves open.
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, query.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    FontFace face;
    face.file = GetString(match.get(), FC_FILE);
    face.family = GetString(match.get(), FC_FAMILY);
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    if (face.file.empty() || !accept(match.get(), face)) return std::nullopt;
    return face;
}

Pattern ParsePattern(const std::string& text) {
    return Pattern(FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())));
}

// A font can carry several family names, for instance one per language, so each is compared,
// ignoring case, until the index runs past the last.
bool HasFamily(FcPattern* pattern, const std::string& family) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        if (value != nullptr &&
            FcStrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            return true;
    return false;
}

}  // namespace

std::optional<FontFace> FontLocator::FindDefault(std::string* warning) {
    if (const char* env = std::getenv("TIMEPARCEL_FONT"); env != nullptr && *env != '\0') {
        std::error_code ec;
        if (std::filesystem::is_regular_file(env, ec)) return FontFace{env, 0, {}};
        // fontconfig always answers with some font; a pattern that names a family must get that family.
        Pattern pattern = ParsePattern(env);
        // Read before the pattern is moved into Match. A pattern without a family, such as
        // ":lang=ja", leaves this empty and accepts whatever font matches; a failed parse also
        // leaves it empty, but Match then returns nothing.
        const std::string family = pattern ? GetString(pattern.get(), FC_FAMILY) : std::string();
        auto accept = [&](FcPattern* match, const FontFace&) {
            return family.empty() || HasFamily(match, family);
        };
        if (auto face = Match(std::move(pattern), accept)) return face;
        // Reached only when the variable is set but gave no font; the search then goes on as if it
        // were unset.
        const std::string message =
            std::string("TIMEPARCEL_FONT=") + env + " names no font; using the system's Japanese font.";
        if (warning != nullptr)
            *warning = message;
        else
            Log::Warning(message);
    }
    if (auto face = FindFamily("Noto Sans CJK JP")) return face;
    if (auto face =
            Match(ParsePattern(":lang=ja"), [](FcPattern* p, const FontFace&) { return CoversJapanese(p); }))
        return face;
    return std::nullopt;
}

std::optional<FontFace> FontLocator::FindFamily(std::string_view family) {
    Pattern query(FcPatternCreate());
    const std::string name(family);
    FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // fontconfig always answers something; only the family asked for counts.
    return Match(std::move(query), [&](FcPattern* match, const FontFace&) { return HasFamily(match, name); });
}

}  // namespace tp
