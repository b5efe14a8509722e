#pragma once

#include <string>
#include <vector>

#include "game/core/CommonBase.hpp"
#include "game/core/IFontSizeLimits.hpp"
#include "game/localize/TextLocalizerOption.hpp"

namespace tp {
class Text;
}

// A fixed text of a view, taken from the string table when it becomes active, with
// the layout option and the font of the stored language.
class TextLocalizer : public CommonBase {
public:
    std::string ID;                              // the string-table key
    tp::Text* Text = nullptr;                    // the field that shows it
    IFontSizeLimits* FukidashiChaser = nullptr;  // a chasing bubble whose font limits an option may set
    float OrgFontSize = -1.0f;                   // the field's own size, as first found
    bool IgnoreFontSizeResize = false;
    float OrgLineSpaceing = 0.0f;
    std::vector<TextLocalizerOption> Options;

    void UpdateText();
    // The first option of the stored language; nullptr when none.
    const TextLocalizerOption* GetOption() const;
    void SetOptionSetting(const TextLocalizerOption* option);

protected:
    void OnEnable() override;

private:
    int StoredLanguage() const;
};
