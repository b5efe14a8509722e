/*
 * Builds one talk set from source texts, a fixed pool of random talks and an optional extra pool.
 * Ordinary talks are added as they are read, but fixed-pool talks are set aside until all sources
 * are in, because only then can gaps be found and the fallback copied into its slots. For Japanese
 * the fixed pool comes from TalkDataController instead. Everything ends up in the add lambda,
 * which refuses a repeated id and sets the order of the result: sources, fixed pool, extra pool.
 * The first error ends the build with no set.
 */
#include "authoring/TalkSetBuilder.hpp"

#include <map>

#include "game/talk/TalkDataController.hpp"
#include "game/talk/TalkIds.hpp"
#include "game/talk/TalkText.hpp"

namespace {

constexpr int kFixedPoolLast = TalkDataController::FirstImportedNumber - 1;  // Random101

// The number of "Random<n>" (digits only, no leading zeros), or -1.
int RandomPoolNumber(std::string_view id) {
    if (id.substr(0, kRandomPoolPrefix.size()) != kRandomPoolPrefix) return -1;
    std::string_view digits = id.substr(kRandomPoolPrefix.size());
    // At most six digits, so the value fits an int. "Random0" passes, while "Random07" is refused.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0') || digits.size() > 6) return -1;
    int n = 0;
    // The sign test refuses "Random+5" whatever the parser accepts.
    return ParseDecimalInt(digits, n) && digits.front() != '-' && digits.front() != '+' ? n : -1;
}

// Numbers beyond the pool count as well: Random500 has to reach the range check in BuildTalkSet
// and be refused there, not pass as an ordinary talk.
bool IsFixedPoolId(std::string_view id) {
    return id == kRandomFallbackId || RandomPoolNumber(id) >= 0;
}

struct Origin {
    std::string file;
    int line = 0;
};

// The list holds pointers to pages, so each page is cloned too; copying the list alone would leave
// the talks made from the fallback sharing their pages.
PageList ClonePages(const PageList& pages) {
    PageList copy = NewPageList();
    for (const PagePtr& page : *pages) copy->push_back(page->Clone());
    return copy;
}

}  // namespace

std::optional<TalkDataSet> BuildTalkSet(const TalkBuildRequest& request, TalkSourceError* error) {
    auto fail = [&](std::string file, int line, std::string message) -> std::optional<TalkDataSet> {
        if (error != nullptr) *error = TalkSourceError{std::move(file), line, std::move(message)};
        return std::nullopt;
    };
    std::vector<TalkDataPtr> talks;
    std::map<std::string, Origin, std::less<>> origins;
    auto add = [&](const std::string& id, PageList pages, Origin origin) -> bool {
        auto [it, added] = origins.emplace(id, origin);
        if (!added) {
            if (error != nullptr) {
                const std::string where =
                    it->second.file + (it->second.line > 0 ? ":" + std::to_string(it->second.line) : "");
                *error = TalkSourceError{origin.file, origin.line,
                                         "talk '" + id + "' is already defined at " + where};
            }
            return false;
        }
        talks.push_back(
            TalkData::Builder::Instance().SetID(id).SetListPages(std::move(pages)).BuildTalkData());
        return true;
    };

    // The fixed pool as found in the sources (English), by number; the fallback under -1.
    std::map<int, SourceTalk> fixed;
    std::optional<Origin> fixedOrigin;
    for (const TalkBuildInput& input : request.sources) {
        // The reader is handed error itself, so a failed read returns directly instead of going
        // through fail.
        std::optional<std::vector<SourceTalk>> read = ReadTalkSource(input.text, input.name, error);
        if (!read) return std::nullopt;
        for (SourceTalk& talk : *read) {
            if (IsFixedPoolId(talk.id)) {
                if (request.language == TalkLanguage::Japanese)
                    return fail(
                        input.name, talk.line,
                        "talk '" + talk.id + "': the Japanese pool Random0..Random101 is the built-in talks");
                const int n = talk.id == kRandomFallbackId ? -1 : RandomPoolNumber(talk.id);
                if (n > TalkDataController::BuiltinTalkLast || n == TalkDataController::BuiltinMissingIndex)
                    return fail(input.name, talk.line,
                                "talk '" + talk.id +
                                    "': the fixed pool holds Random0..Random100 without Random91, "
                                    "and RandomFallback");
                if (fixed.contains(n))
                    return fail(input.name, talk.line, "talk '" + talk.id + "' is defined twice");
                // The first source with a fixed-pool talk stands for the pool in the message about
                // missing talks, which belongs to no single line.
                if (!fixedOrigin) fixedOrigin = Origin{input.name, 0};
                fixed.emplace(n, std::move(talk));
                continue;
            }
            if (!add(talk.id, talk.pages, Origin{input.name, talk.line})) return std::nullopt;
        }
    }

    if (request.language == TalkLanguage::Japanese) {
        TalkDataController controller;
        for (int n = 0; n <= kFixedPoolLast; ++n)
            if (!add(RandomPoolId(n), controller.GetLocalTalkData(n), Origin{"built-in talks", 0}))
                return std::nullopt;
    } else {
        // Collects all gaps before failing, so one run shows the author the whole list. It starts
        // at -1, which puts a missing fallback first.
        std::string missing;
        for (int n = -1; n <= TalkDataController::BuiltinTalkLast; ++n)
            if (n != TalkDataController::BuiltinMissingIndex && !fixed.contains(n))
                missing += (missing.empty() ? "" : ", ") +
                           (n < 0 ? std::string(kRandomFallbackId) : RandomPoolId(n));
        if (!missing.empty())
            return fail(fixedOrigin ? fixedOrigin->file : "sources", 0,
                        "the fixed random pool lacks " + missing);
        // Nothing is missing at this point, so fixed has entries, fixedOrigin is set and fixed.at
        // finds its key. Random91 and Random101 take the fallback's pages under their own ids;
        // Random90 takes its own.
        for (int n = 0; n <= kFixedPoolLast; ++n) {
            const bool fallback =
                n == TalkDataController::BuiltinMissingIndex || n > TalkDataController::BuiltinTalkLast;
            const SourceTalk& source = fixed.at(fallback ? -1 : n);
            if (!add(RandomPoolId(n), ClonePages(source.pages), Origin{fixedOrigin->file, source.line}))
                return std::nullopt;
        }
    }

    if (request.pool) {
        std::optional<std::vector<SourceTalk>> read =
            ReadTalkSource(request.pool->text, request.pool->name, error);
        if (!read) return std::nullopt;
        TalkPageMap map;
        for (SourceTalk& talk : *read) map.Add(talk.id, talk.pages);
        std::vector<TalkDataPtr> numbered;
        // Numbering starts right after the fixed pool's last number, which keeps the two ranges
        // apart.
        int counter = TalkDataController::FirstImportedNumber;
        TalkDataController::NumberTalks(map, counter, numbered);
        // Talks are matched to their source lines by position, so this relies on NumberTalks
        // keeping the order and number of the talks read.
        for (size_t n = 0; n < numbered.size(); ++n)
            if (!add(numbered[n]->ID, numbered[n]->ListPages, Origin{request.pool->name, (*read)[n].line}))
                return std::nullopt;
    }

    TalkDataSet set;
    set.ListTalkDatas = std::make_shared<std::vector<TalkDataPtr>>(std::move(talks));
    return set;
}
