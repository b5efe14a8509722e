#pragma once

#include <memory>
#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Object.hpp"
#include "engine/resources/Resources.hpp"

// The scene's holder of the string tables and of the fonts of the fixed texts.
// Lives on the scene object named "TextAssetReferer".
class TextAssetReferer : public tp::Component {
public:
    std::shared_ptr<const tp::TextAsset> TextAsset_JP;
    std::shared_ptr<const tp::TextAsset> TextAsset_EN;
    std::shared_ptr<const tp::TextAsset> TextAsset_CN_Simplified;
    std::shared_ptr<const tp::TextAsset> TextAsset_CN_Traditional;
    // Font names as the text renderer resolves them; empty means the renderer's default.
    std::string Font_Default;
    std::string Font_CN_Simplified;
    std::string Font_CN_Traditional;
    std::string Font_Turkish;
    std::string Font_Spanish;

    // The holder of the running scene; none before it is assembled or after it is gone.
    static TextAssetReferer* Instance() { return s_instance.Get(); }

protected:
    void Awake() override { s_instance = tp::Weak<TextAssetReferer>(this); }

private:
    static inline tp::Weak<TextAssetReferer> s_instance;
};
