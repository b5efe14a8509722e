/*
 * Fills a text field each time the component is enabled: first the layout option of the stored
 * language, then the string from the table, then the font. The language is asked of the
 * DataManager on every update and not kept here, and without a DataManager English is used.
 */
#include "game/localize/TextLocalizer.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/localize/TextAssetReferer.hpp"
#include "game/localize/TextLoader.hpp"
#include "game/save/DataManager.hpp"  // sideways: the stored language

int TextLocalizer::StoredLanguage() const {
    const DataManager* data = Param().DataManager;
    return data != nullptr ? data->Language() : tp::SystemLanguage::English;
}

void TextLocalizer::OnEnable() {
    // The negative start value means the size has not been taken yet. It must be taken before
    // UpdateText, and only once, or a size set by an option would be recorded as the field's own.
    if (OrgFontSize <= 0.0f && Text != nullptr) {
        OrgFontSize = static_cast<float>(Text->fontSize);
        OrgLineSpaceing = Text->lineSpacing;
    }
    UpdateText();
}

const TextLocalizerOption* TextLocalizer::GetOption() const {
    const int language = StoredLanguage();
    for (const TextLocalizerOption& option : Options)
        if (option.Language == language) return &option;
    return nullptr;
}

void TextLocalizer::SetOptionSetting(const TextLocalizerOption* option) {
    if (option == nullptr) return;
    if (Text != nullptr) {
        if (option->OverrideLineSpaceing) Text->lineSpacing = option->LineSpacing;
        Text->fontSize = option->FontSize;
    }
    if (FukidashiChaser != nullptr && option->OverrideFukidashiChaserSetting)
        FukidashiChaser->SetFontSizeLimits(option->MaxFontSize, option->MinFontSize);
}

void TextLocalizer::UpdateText() {
    if (Text == nullptr) return;
    // With no option for the language, the null is ignored and the field keeps its present layout.
    SetOptionSetting(GetOption());
    const std::string stored = TextLoader::Instance().GetString(ID);
    std::string value;
    for (size_t i = 0; i < stored.size(); ++i) {
        // The table writes a line break as a backslash and an n, so the four characters a\nb
        // become three. A backslash before any other character, or at the very end, is copied as
        // it is.
        if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n') {
            value += '\n';
            ++i;
        } else {
            value += stored[i];
        }
    }
    if (!value.empty()) Text->text = value;  // a missing key keeps the text the view was built with
    TextAssetReferer* fonts = TextAssetReferer::Instance();
    // Fonts are taken only from a referer in this object's own scene; otherwise the field keeps
    // its font.
    if (fonts == nullptr || &fonts->scene() != &scene()) return;
    const int language = StoredLanguage();
    if (language == tp::SystemLanguage::Turkish)
        Text->font = fonts->Font_Turkish;
    else if (language == tp::SystemLanguage::Spanish)
        Text->font = fonts->Font_Spanish;
    else
        Text->font = fonts->Font_Default;
}
