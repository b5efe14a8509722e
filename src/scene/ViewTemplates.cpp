/*
 * Pairs each UIType with the function that builds its view, so that views can be created later
 * from a type alone. A new view needs its entry in the list as well as its builder.
 */
#include "scene/ViewTemplates.hpp"

std::vector<ViewTemplate> CreateViewTemplates(const ui::ArtBook& art) {
    // The stored function holds its own copy of the ArtBook, since it outlives this call. The copy
    // keeps the raw Resources pointer, which must stay valid as long as the templates, and the
    // recording list set so far, so RecordInto has to be called before this.
    auto make = [&art](UIType type, UIBase& (*build)(tp::GameObject&, const ui::ArtBook&)) {
        return ViewTemplate{type,
                            [art, build](tp::GameObject& parent) -> UIBase& { return build(parent, art); }};
    };
    return {
        make(UIType::TapToStart, &BuildTapToStart),
        make(UIType::MainGuages, &BuildMainGuages),
        make(UIType::TextTimePassed, &BuildTextTimePassed),
        make(UIType::TextMoney, &BuildTextMoney),
        make(UIType::ResultText, &BuildResultText),
        make(UIType::FF, &BuildFFMark),
        make(UIType::Recovery, &BuildRecovery),
        make(UIType::ScrollView, &BuildScrollView),
        make(UIType::ItemDetail, &BuildItemDetail),
        make(UIType::Title, &BuildTitle),
        make(UIType::ButtonSkip, &BuildButtonSkip),
        make(UIType::TextTransport, &BuildTextTransport),
        make(UIType::TextError, &BuildTextError),
        make(UIType::TextNotSaved, &BuildTextNotSaved),
        make(UIType::MenuOpen, &BuildMenuOpen),
        make(UIType::ButtonReward, &BuildButtonReward),
        make(UIType::Menu, &BuildMenu),
        make(UIType::Setting, &BuildSetting),
        make(UIType::ChangeColor, &BuildPanelChangeColor),
        make(UIType::Language, &BuildLanguage),
        make(UIType::Contact, &BuildContact),
        make(UIType::EndingText, &BuildEndingText),
        make(UIType::EndingTitle, &BuildEndingTitle),
        make(UIType::EndingList, &BuildEndingList),
        make(UIType::EndingHint, &BuildEndingHint),
    };
}
