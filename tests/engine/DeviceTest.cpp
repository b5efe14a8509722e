/*
 * Checks both directions between language numbers and text: a locale name goes in and a
 * SystemLanguage number comes out, and a number gives back its name. The tests compare fixed pairs
 * and share no state.
 */
#include "engine/sys/Device.hpp"

#include <gtest/gtest.h>

#include "engine/sys/SystemLanguage.hpp"

namespace tp {
namespace {

// For Chinese the region decides: zh_CN gives ChineseSimplified, zh_TW and zh_HK give
// ChineseTraditional. An empty or null name falls back to English, while a code that is not known,
// such as xx_YY, gives Unknown.
TEST(Device, LocaleNamesMapToThePlatformsLanguageNumbers) {
    struct Case {
        const char* locale;
        int language;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"en", SystemLanguage::English},
        {"en_GB", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"es_ES", SystemLanguage::Spanish},
        {"tr_TR", SystemLanguage::Turkish},
        {"fr_FR", SystemLanguage::French},
        {"pt_BR", SystemLanguage::Portuguese},
        {"xx_YY", SystemLanguage::Unknown},
        {"", SystemLanguage::English},
        {nullptr, SystemLanguage::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageFromLocaleName(c.locale), c.language) << (c.locale ? c.locale : "(null)");
}

TEST(Device, EveryNamedLanguageNumberHasItsPlatformName) {
    EXPECT_EQ(SystemLanguage::Name(SystemLanguage::English), "English");
    EXPECT_EQ(SystemLanguage::Name(SystemLanguage::Japanese), "Japanese");
    EXPECT_EQ(SystemLanguage::Name(SystemLanguage::French), "French");
    EXPECT_EQ(SystemLanguage::Name(SystemLanguage::German), "German");
    EXPECT_EQ(SystemLanguage::Name(SystemLanguage::Italian), "Italian");
    EXPECT_EQ(SystemLanguage::Name(SystemLanguage::Korean), "Korean");
    EXPECT_EQ(SystemLanguage::Name(SystemLanguage::Portuguese), "Portuguese");
    EXPECT_EQ(SystemLanguage::Name(SystemLanguage::Unknown), "Unknown");
    // A number without a name comes back as its decimal digits.
    EXPECT_EQ(SystemLanguage::Name(99), "99");
}

}  // namespace
}  // namespace tp
