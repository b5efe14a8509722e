/*
 * Runs the talk-set commands: the first argument selects the command, and the remaining ones go to
 * its handler. fmt, sort and check start from a stored JSON set read by ReadSet, while from-csv
 * and build assemble a new set from text files. The commands that produce a set finish in
 * WriteSet, reached only after all input has been read and converted, so an earlier error leaves
 * the output file alone. Handlers report their own errors and return an exit code, which
 * RunTalkCommand passes up unchanged.
 */
#include "tools/TalkCommands.hpp"

#include <cstdio>
#include <string>

#include "authoring/TalkSetBuilder.hpp"
#include "authoring/TalkSetChecker.hpp"
#include "game/talk/TalkDataController.hpp"
#include "game/talk/TalkDataSet.hpp"

namespace author {
namespace {

constexpr std::string_view kTalkUsage =
    "usage: timeparcel-author talk COMMAND ...\n"
    "\n"
    "Commands on talk sets (the game's talk JSON, assets/Talk/*.json):\n"
    "  fmt IN OUT         read a talk set and write it back in the stored form\n"
    "  sort IN OUT        the same, ordered by talk ID (later duplicates dropped)\n"
    "  from-csv CSV OUT   convert talk CSV (ID,Text,Event per line) into a talk set\n"
    "  build ...          build a language's shipped talk set from its sources\n"
    "  check FILE         list what the game can ask for and the set lacks\n"
    "\n"
    "Run 'timeparcel-author talk COMMAND --help' for the details of one command.\n";

constexpr std::string_view kFmtUsage =
    "usage: timeparcel-author talk fmt IN OUT\n"
    "\n"
    "Reads the talk set IN and writes it to OUT in the stored form: compact JSON,\n"
    "members in their fixed order, every member written, talks in the same order.\n"
    "Stored line breaks (backslash n) come back as real line breaks, which JSON\n"
    "writes as \\n. OUT is replaced only when the whole set was read.\n";

constexpr std::string_view kSortUsage =
    "usage: timeparcel-author talk sort IN OUT\n"
    "\n"
    "Like fmt, with the talks ordered by ID (byte order). Of several talks with one\n"
    "ID only the first is kept.\n";

constexpr std::string_view kFromCsvUsage =
    "usage: timeparcel-author talk from-csv CSV OUT\n"
    "\n"
    "Converts talk CSV into a talk set, IDs kept. Every line is ID,Text,Event: three\n"
    "cells split at every comma (no quoting), the text taken as it stands, Event the\n"
    "page's pre-event number. Consecutive lines with one ID form one talk. A line\n"
    "with another cell count, an empty ID, an event that is not a decimal integer or\n"
    "an ID that starts a second run rejects the whole file; nothing is written.\n";

constexpr std::string_view kBuildUsage =
    "usage: timeparcel-author talk build --lang ja|en --out FILE [--pool POOL.csv] SOURCES...\n"
    "\n"
    "Builds a language's talk set from authoring sources (ID,Text,Event[,Shape[,AfterEvents]]\n"
    "per line; quoted cells may hold commas; # comments and blank lines skipped):\n"
    "  1. the named talks of SOURCES, in order, IDs kept;\n"
    "  2. Random0..Random101: for ja the built-in talks; for en the talks Random0..Random100\n"
    "     and RandomFallback of SOURCES, RandomFallback standing in for 91 and 101;\n"
    "  3. the talks of POOL.csv, numbered Random102, Random103, ... (their IDs dropped).\n"
    "An error names the file and line; FILE is written only when everything was read.\n";

constexpr std::string_view kCheckUsage =
    "usage: timeparcel-author talk check FILE\n"
    "\n"
    "Lists every talk ID the game can ask for that the set lacks, every ID held more\n"
    "than once, and every page event value outside the event enumeration. Exit\n"
    "status 1 when anything is found.\n";

// Returns nullopt only after an error was printed, either by ReadInput for the file or here for
// the JSON, so callers just return kExitFailed.
std::optional<TalkDataSet> ReadSet(const std::string& path) {
    std::optional<std::string> text = ReadInput(path);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<TalkDataSet> set = TalkDataSet::CreateFromJson(*text, &error);
    if (!set) PrintError(path + ": " + error);
    return set;
}

// Turns the write result into an exit code. WriteOutput has already printed the reason when it
// fails.
int WriteSet(const std::string& path, const TalkDataSet& set) {
    return WriteOutput(path, set.ToJson()) ? kExitOk : kExitFailed;
}

// Serves both fmt and sort: the flag chooses the usage text and whether the set is reordered
// between reading and writing. Everything else is shared, so a change to one command's reading or
// writing changes the other too.
int Fmt(Args args, bool sort) {
    if (WantsHelp(args)) return PrintUsage(sort ? kSortUsage : kFmtUsage, false);
    if (args.size() != 2) return PrintUsage(sort ? kSortUsage : kFmtUsage, true);
    std::optional<TalkDataSet> set = ReadSet(std::string(args[0]));
    if (!set) return kExitFailed;
    // Sorts in place, before serialising. In the byte order promised by the usage text, Random10
    // comes before Random2, because '1' is less than '2'.
    if (sort) set->Sort();
    return WriteSet(std::string(args[1]), *set);
}

int FromCsv(Args args) {
    if (WantsHelp(args)) return PrintUsage(kFromCsvUsage, false);
    if (args.size() != 2) return PrintUsage(kFromCsvUsage, true);
    const std::string csvPath(args[0]);
    std::optional<std::string> text = ReadInput(csvPath);
    if (!text) return kExitFailed;
    TalkDataController controller;
    TalkCsvError error;
    std::shared_ptr<TalkPageMap> map = controller.ConvertCsvToTalkData(*text, &error);
    // A null map means the conversion rejected the file. Returning here, before a set exists, is
    // what keeps the promise that nothing is written.
    if (!map) {
        PrintError(csvPath + ":" + std::to_string(error.line) + ": " + error.message);
        return kExitFailed;
    }
    TalkDataSet set;
    // ListTalkDatas is a shared pointer, so it needs a vector before the first push_back. A CSV
    // that yields no entries then still gives an empty list rather than a null one.
    set.ListTalkDatas = std::make_shared<std::vector<TalkDataPtr>>();
    // Talks are appended in the order Entries() gives them. Each pass sets both the ID and the
    // pages on the builder before building, so neither is carried over from the previous talk.
    for (const TalkPageMap::Entry& entry : map->Entries())
        set.ListTalkDatas->push_back(
            TalkData::Builder::Instance().SetID(entry.first).SetListPages(entry.second).BuildTalkData());
    return WriteSet(std::string(args[1]), set);
}

int Build(Args args) {
    if (WantsHelp(args)) return PrintUsage(kBuildUsage, false);
    constexpr std::string_view kOptions[] = {"--lang", "--out", "--pool"};
    ParsedArgs parsed;
    if (!ParseArgs(args, kOptions, parsed)) return PrintUsage(kBuildUsage, true);
    const std::optional<std::string> lang = parsed.Option("--lang");
    const std::optional<std::string> out = parsed.Option("--out");
    // Only the language and the output are required at this point. An empty list of sources passes
    // this test and reaches BuildTalkSet as it is.
    if (!lang || !out || (*lang != "ja" && *lang != "en")) {
        PrintError("talk build needs --lang ja|en and --out FILE");
        return PrintUsage(kBuildUsage, true);
    }
    TalkBuildRequest request;
    request.language = *lang == "en" ? TalkLanguage::English : TalkLanguage::Japanese;
    // Sources are loaded in command-line order, which matters because named talks are taken in
    // that order. The first unreadable file ends the command before anything is built. Each text
    // keeps its path beside it, so that a later error can name the file.
    for (const std::string& path : parsed.positional) {
        std::optional<std::string> text = ReadInput(path);
        if (!text) return kExitFailed;
        // The text is moved because it is a local of this pass and is not read again.
        request.sources.push_back(TalkBuildInput{path, std::move(*text)});
    }
    // The pool is optional: without --pool, request.pool keeps its initial value. A pool that is
    // named but unreadable still fails the command instead of being skipped.
    if (std::optional<std::string> pool = parsed.Option("--pool")) {
        std::optional<std::string> text = ReadInput(*pool);
        if (!text) return kExitFailed;
        request.pool = TalkBuildInput{*pool, std::move(*text)};
    }
    TalkSourceError error;
    std::optional<TalkDataSet> set = BuildTalkSet(request, &error);
    if (!set) {
        // No path is put in front here, unlike in the single-input commands: several files took
        // part, so the error text itself has to say which one failed.
        PrintError(error.ToString());
        return kExitFailed;
    }
    return WriteSet(*out, *set);
}

int Check(Args args) {
    if (WantsHelp(args)) return PrintUsage(kCheckUsage, false);
    if (args.size() != 1) return PrintUsage(kCheckUsage, true);
    const std::string path(args[0]);
    std::optional<TalkDataSet> set = ReadSet(path);
    if (!set) return kExitFailed;
    const TalkCheckReport report = CheckTalkSet(*set);
    const std::string findings = report.ToText();
    // fputs writes the report as plain text. Passed to printf as the format, a percent sign inside
    // a talk ID would be taken for a conversion.
    std::fputs(findings.c_str(), stdout);
    // The list pointer may be null, which counts as 0 talks.
    const size_t talks = set->ListTalkDatas ? set->ListTalkDatas->size() : 0;
    if (report.Ok()) {
        std::printf("%s: %zu talks; every identifier the game asks for is present\n", path.c_str(), talks);
        return kExitOk;
    }
    // The detailed findings are already on stdout. This summary goes to stderr, with one total for
    // each of the report's four lists, and the exit code is the failing one.
    PrintError(path + ": " + std::to_string(report.missing.size()) + " missing, " +
               std::to_string(report.duplicates.size()) + " duplicated, " +
               std::to_string(report.badEvents.size()) + " bad event values, " +
               std::to_string(report.badTexts.size()) + " bad texts");
    return kExitFailed;
}

}  // namespace

// An empty argument list must be handled before args[0] is read. A help flag counts here only as
// the first argument; after a command name it reaches that command's handler, as in "talk sort
// --help", which prints the sort usage.
int RunTalkCommand(Args args) {
    if (args.empty()) return PrintUsage(kTalkUsage, true);
    const std::string_view command = args[0];
    const Args rest = args.subspan(1);
    if (command == "--help" || command == "-h") return PrintUsage(kTalkUsage, false);
    if (command == "fmt") return Fmt(rest, false);
    if (command == "sort") return Fmt(rest, true);
    if (command == "from-csv") return FromCsv(rest);
    if (command == "build") return Build(rest);
    if (command == "check") return Check(rest);
    PrintError("unknown talk command '" + std::string(command) + "'");
    return PrintUsage(kTalkUsage, true);
}

}  // namespace author
