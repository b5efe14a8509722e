#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tp {
class Scene;
}

// The string table of the current language, one for the whole process. Lookups
// turn stored backslash-n pairs into line feeds.
class TextLoader {
public:
    // The process-wide loader, made on first use; it outlives every scene.
    static TextLoader& Instance();

    // Key to string; absent until the first load.
    std::optional<std::map<std::string, std::string, std::less<>>> DicText;

    // The scene whose "TextAssetReferer" object holds the string tables. Whoever owns
    // the scene points the loader at it and clears it (nullptr) before the scene goes.
    void set_Scene(tp::Scene* scene) { _scene = scene; }
    tp::Scene* Scene() const { return _scene; }

    // Empties the table, then reads the string table of `language` (a platform
    // language number). False, with an error line and the reason in *error, when
    // there is no table or it is not a string table; the table then stays empty.
    bool LoadData(int language, std::string* error = nullptr);
    // The same from a table's text (what LoadData reads).
    bool LoadText(std::string_view json, std::string* error = nullptr);
    // The string table text of the language: English, Japanese, simplified or
    // traditional Chinese; English (with an information line) for any other; empty
    // when the scene has no holder.
    std::string GetJson(int language) const;

    // The string at the key; empty (with a warning) for a missing key, and empty
    // without a word before the first load.
    std::string GetString(std::string_view id) const;
    // GetString with every "[val]" replaced.
    std::string ReplaceString(std::string_view id, std::string_view replaceValue) const;
    // GetString with every "[val01]" replaced, then every "[val02]".
    std::string ReplaceString(std::string_view id, std::string_view replaceValue01,
                              std::string_view replaceValue02) const;

private:
    static std::unique_ptr<TextLoader> MyInstance;
    tp::Scene* _scene = nullptr;
};
