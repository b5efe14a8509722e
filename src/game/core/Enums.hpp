#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The game's shared enumerations. Their numbers are stored in save data and talk
// sets, and their names form keys and identifiers ("ItemKey_I_Water", "I_Water_0"),
// so both are fixed, gaps and spellings included.

enum class ItemType : std::int32_t {
    I_Water = 0,
    I_AirCleaner,
    I_Battery,
    I_Book,
    I_Cake,
    I_Dog,
    I_Driver,
    I_Game,
    I_Gas,
    I_Key,
    I_Knife,
    I_LetterSet,
    I_Maruta,
    I_Pen,
    I_Saw,
    I_Tidy,
    I_varl,
    I_Base,
    I_Curry,
    I_Fish,
    I_Flower,
    I_Green,
    I_Steak,
    I_ToothBlush,
    I_Banpura,
    I_Comics,
    I_Danboru,
    I_Zippo,
    I_Count  // the number of items; also "no item"
};

enum class EndingType : std::int32_t {
    ED_GameOver = 0,
    ED_Change,
    ED_Eaten,
    ED_Dispair,
    ED_FindPeople,
    ED_Living,
    ED_ComeWithMe,
    ED_GoToFuture,
    ED_ChangeTheWorld,
    ED_Count  // the number of endings; as a check result, "go on"
};

enum class FlagType : std::int32_t {
    F_FlowerBase = 0,
    F_LetterPen,
    F_MarutaSaw,
    F_Communication,
    F_FoodComplete,
    F_Count
};

enum class FukidashiEventType : std::int32_t {
    EV_Nothing = 0,
    EV_ViewTitle,
    EV_Opening2,
    EV_TutrialDone,
    EV_InvisibleDetailView,
    EV_FloweBase,
    EV_MarutaSaw,
    EV_LetterPen,
    EV_Communitcation,
    EV_FoodComplete,
    EV_StopEffect,
    // 11 is not used
    EV_ED_Change = 12,
    EV_ED_FindPeople,
    EV_ED_ChangeTheWorld,
    EV_UPDATE30END,
    EV_Count
};

enum class TalkType : std::int32_t {
    T_Opening = 0,
    T_Opening1,
    T_Opening2,
    T_Money_Not_Enough,
    T_EN_Not_Enough,
    // 5 to 9 are not used
    T_CAUTION_NET = 10,
    T_RewardAD_Success,
    T_RewardAD_Skipped,
    T_RewoarAD_Fail,
    T_UPDATE30,
    T_Random
};

enum class UIType : std::int32_t {
    TapToStart = 0,
    MainGuages,
    TextTimePassed,
    Setting,
    Title,
    ButtonSkip,
    ConfirmSkip,
    ItemDetail,
    TextError,
    ScrollView,
    ButtonReward,
    // 11 is not used
    TextMoney = 12,
    TextTransport,
    ResultText,
    // 15 is not used
    MenuOpen = 16,
    Menu,
    Contact,
    // 19 is not used
    EndingText = 20,
    EndingTitle,
    EndingList,
    ChangeColor,
    FF,
    EndingHint,
    Recovery,
    Language,
    TextNotSaved
};

enum class SisonColorType : std::int32_t {
    Blue = 0,
    Yellow,
    Red,
    Black,
    White,
    Gray,
    Brawn,
    DarkGreen,
    Green,
    Orange,
    Pink,
    Purple,
    Count
};

enum class CharactorType : std::int32_t { Nothing = 0 };

enum class FukidashiShapeType : std::int32_t { Normal = 0, Hard, MokuMoku };

enum class SoundType : std::int32_t { BGM1 = 0, Opening, Text, Noize, Put, Button, Result };

enum class TouchInfo : std::int32_t { None = -1, Began = 0, Moved, Stationary, Ended, Canceled };

enum class ResultType : std::int32_t { Failed = 0, Completed };

enum class PlacementType : std::int32_t { Intersatial = 0, Reward };

// The enumerator's name as written above; the empty text for a value without one.
std::string_view EnumName(ItemType value);
std::string_view EnumName(EndingType value);
std::string_view EnumName(FlagType value);
std::string_view EnumName(FukidashiEventType value);
std::string_view EnumName(TalkType value);
std::string_view EnumName(UIType value);
std::string_view EnumName(SisonColorType value);
std::string_view EnumName(SoundType value);

// The name, or the decimal number when the value has none (for log lines).
template <class E>
std::string EnumNameOrNumber(E value) {
    std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(value)) : std::string(name);
}

template <class E>
constexpr std::int32_t ToInt(E value) {
    return static_cast<std::int32_t>(value);
}
