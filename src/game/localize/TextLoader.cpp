/*
 * Loads one language's string table from the scene's holder and answers lookups from it. LoadData
 * fetches the text through GetJson and passes it to LoadText, which rebuilds DicText. Both
 * ReplaceString forms build on GetString, so they share its handling of missing keys and line
 * breaks. The scene must be set before LoadData, since without it GetJson gives an empty text and
 * the load fails.
 */
#include "game/localize/TextLoader.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "game/localize/TextAssetReferer.hpp"
#include "game/localize/TextDataSet.hpp"

std::unique_ptr<TextLoader> TextLoader::MyInstance;

namespace {

// Searches on behind the inserted text, so a replacement that contains `from` is not replaced
// again and the loop ends. `from` must not be empty.
void ReplaceAllInPlace(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string TextOf(const std::shared_ptr<const tp::TextAsset>& asset) {
    return asset ? asset->text : std::string();
}

}  // namespace

TextLoader& TextLoader::Instance() {
    if (!MyInstance) MyInstance.reset(new TextLoader());
    return *MyInstance;
}

bool TextLoader::LoadData(int language, std::string* error) {
    // The string GetJson returns lives until this statement ends, so the view LoadText receives
    // stays valid throughout the call.
    return LoadText(GetJson(language), error);
}

bool TextLoader::LoadText(std::string_view json, std::string* error) {
    // The old table goes before the new text is read. After a failed load the map exists but is
    // empty, so lookups warn about each key instead of staying silent as before the first load.
    DicText.emplace();
    // Preset for the empty text, where FromJson is not called and could give no reason.
    std::string reason = "the table is empty";
    auto set = json.empty() ? std::nullopt : TextDataSet::FromJson(json, &reason);
    // FromJson rejects a table for a single bad entry, so one such entry leaves every text empty.
    if (!set) {
        tp::Log::Error("String table cannot be read (" + reason + "); every text is empty.");
        if (error != nullptr) *error = reason;
        return false;
    }
    for (TextData& entry : set->DataSet) {
        // The first entry with a key wins; later ones are logged and skipped.
        if (DicText->find(entry.ID) != DicText->end()) {
            tp::Log::Error("ID already exists " + entry.ID);
            continue;
        }
        DicText->emplace(std::move(entry.ID), std::move(entry.String));
    }
    return true;
}

std::string TextLoader::GetJson(int language) const {
    // Each step passes a null on, so a missing scene, object or component ends in the same empty
    // answer.
    tp::GameObject* object = _scene != nullptr ? _scene->Find("TextAssetReferer") : nullptr;
    const TextAssetReferer* holder = object != nullptr ? object->GetComponent<TextAssetReferer>() : nullptr;
    if (holder == nullptr) return {};
    switch (language) {
        case tp::SystemLanguage::English:
            return TextOf(holder->TextAsset_EN);
        case tp::SystemLanguage::Japanese:
            return TextOf(holder->TextAsset_JP);
        case tp::SystemLanguage::ChineseSimplified:
            return TextOf(holder->TextAsset_CN_Simplified);
        case tp::SystemLanguage::ChineseTraditional:
            return TextOf(holder->TextAsset_CN_Traditional);
        default:
            tp::Log::Info("Unknown Language " + tp::SystemLanguage::Name(language));
            return TextOf(holder->TextAsset_EN);
    }
}

std::string TextLoader::GetString(std::string_view id) const {
    if (!DicText) return {};
    auto it = DicText->find(id);
    if (it == DicText->end()) {
        tp::Log::Warning("ID not exist '" + std::string(id) + "'");
        return {};
    }
    // Works on a copy, so the table keeps the stored form and later lookups start from it again.
    std::string text = it->second;
    ReplaceAllInPlace(text, "\\n", "\n");
    return text;
}

std::string TextLoader::ReplaceString(std::string_view id, std::string_view replaceValue) const {
    std::string text = GetString(id);
    // Line breaks were already converted in GetString, so a backslash-n pair inside replaceValue
    // stays as it is.
    if (!text.empty()) ReplaceAllInPlace(text, "[val]", replaceValue);
    return text;
}

std::string TextLoader::ReplaceString(std::string_view id, std::string_view replaceValue01,
                                      std::string_view replaceValue02) const {
    std::string text = GetString(id);
    if (text.empty()) return text;
    // The order matters: a "[val02]" inside replaceValue01 is replaced by the second pass too.
    // With "3" and "5", "[val01]/[val02]" becomes "3/5".
    ReplaceAllInPlace(text, "[val01]", replaceValue01);
    ReplaceAllInPlace(text, "[val02]", replaceValue02);
    return text;
}
