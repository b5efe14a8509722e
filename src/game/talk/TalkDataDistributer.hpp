#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sys/Random.hpp"
#include "game/core/CommonBase.hpp"
#include "game/talk/TalkData.hpp"

// Decides which talk answers an occasion (an item send, a purpose, a visit),
// looks up a copy and adjusts it. Holds no state: every answer depends only on
// the save data and fresh draws of the scene's random source.
class TalkDataDistributer : public CommonBase {
public:
    // The answer to the send of `item`, with the combination callback attached
    // when the send completes one. Asked before the item's count is raised.
    TalkDataPtr getTalkData(ItemType item);
    // The item's "_0" talk on its first send, else one of "_1" to
    // "_(randomTalkCount - 1)"; with countReplace "[val]" becomes count + 1.
    TalkDataPtr GetTalkData(ItemType item, int randomTalkCount, bool countReplace);
    TalkDataPtr getTalkData(TalkType type);
    // One of the IDs, uniformly; no talk for an empty list.
    TalkDataPtr GetTalkData(const std::vector<std::string>& ids);
    // The talk of a visit, with the time away measured from the stored HP time.
    TalkDataPtr GetRandomTalk();
    // The talk of a visit after `secondsAway` seconds away (the start measures them
    // before the time check moves the stored HP time to now).
    TalkDataPtr GetRandomTalk(double secondsAway);
    // "Random0" to "Random203", uniformly.
    TalkDataPtr GetRandomTalkData();

private:
    template <size_t N>
    TalkDataPtr PickOne(const std::array<std::string_view, N>& ids);
    TalkDataPtr Lookup(std::string_view id) const;
    TalkDataPtr Lookup(std::string_view id, std::string_view replace) const;
    void AddCombo(ItemType item, const TalkDataPtr& talk);
    tp::Random& Rng();

    tp::StdRandom _fallbackRandom;  // only when the scene has no random source
};
