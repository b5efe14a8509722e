#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.hpp"
#include "game/talk/TalkDataSet.hpp"

// Small talk sets for the talk tests.
namespace talkfixture {

// A talk whose pages have the given stored texts (each with the pre-event EV_Nothing).
inline TalkDataPtr Talk(std::string id, std::vector<std::string> texts) {
    TalkData::Builder builder = TalkData::Builder::Instance();
    builder.SetID(std::move(id));
    for (std::string& text : texts)
        builder.AddPage(std::make_shared<Page>(std::move(text), FukidashiEventType::EV_Nothing));
    return builder.BuildTalkData();
}

inline TalkDataSet Set(std::vector<TalkDataPtr> talks) {
    TalkDataSet set;
    set.ListTalkDatas = std::make_shared<std::vector<TalkDataPtr>>(std::move(talks));
    return set;
}

inline std::shared_ptr<const tp::TextAsset> Asset(std::string name, const TalkDataSet& set) {
    return std::make_shared<const tp::TextAsset>(tp::TextAsset{std::move(name), set.ToJson()});
}

}  // namespace talkfixture
