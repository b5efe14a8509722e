/*
 * Runs the string-table commands: the first argument selects fmt, build or check, and the
 * remaining ones go to that handler. Each handler answers a help request first, then checks its
 * arguments, loads its input into memory and only afterwards writes a file or prints findings. fmt
 * and check load JSON through ReadTable, while build turns spreadsheet rows into a new table. The
 * handlers share no state, and RunStringsCommand passes their exit codes up unchanged.
 */
#include "tools/StringsCommands.hpp"

#include <cstdio>
#include <map>
#include <string>

#include "authoring/StringSpreadsheetReader.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "game/localize/LocalizeData.hpp"
#include "game/localize/StringKeys.hpp"
#include "game/localize/TextDataSet.hpp"

namespace author {
namespace {

constexpr std::string_view kStringsUsage =
    "usage: timeparcel-author strings COMMAND ...\n"
    "\n"
    "Commands on string tables (assets/Localize/<Language>/<Language>.json):\n"
    "  fmt IN OUT       read a string table and write it back in the stored form\n"
    "  build ...        build one language's table from the localisation spreadsheet\n"
    "  check FILE       list the keys the game asks for that the table lacks\n"
    "\n"
    "Run 'timeparcel-author strings COMMAND --help' for the details of one command.\n";

constexpr std::string_view kFmtUsage =
    "usage: timeparcel-author strings fmt IN OUT\n"
    "\n"
    "Reads the string table IN and writes it to OUT in the stored form: compact JSON,\n"
    "entries in the same order. OUT is replaced only when the whole table was read.\n";

constexpr std::string_view kBuildUsage =
    "usage: timeparcel-author strings build --lang ja|en --out FILE SPREADSHEET.csv\n"
    "\n"
    "Builds one language's string table from the localisation spreadsheet: one row per\n"
    "line, six quoted cells \"ID\",\"Japanese\",\"English\",\"Turkish\",\"Spanish\",\"Note\"\n"
    "(\"\" inside a cell is a quote; blank lines are skipped). Strings keep \\n as two\n"
    "characters; the game turns them into line breaks. A row with another cell count,\n"
    "an unclosed quote, an empty or repeated key, or no string in the language is an\n"
    "error naming the line; FILE is written only when every row was read.\n";

constexpr std::string_view kCheckUsage =
    "usage: timeparcel-author strings check FILE\n"
    "\n"
    "Lists every key the game's code asks for (item names and descriptions, flags,\n"
    "\"Nothing\", ending titles, ending conditions, \"ON\", \"OFF\", \"ChangeColor\", colour\n"
    "names) that the table lacks, and every key held more than once. Exit status 1\n"
    "when anything is found.\n";

// Every failure has been printed by the time this returns nullopt: ReadInput reports file errors
// itself, and parse errors are reported here. Callers therefore return kExitFailed without a
// message of their own.
std::optional<TextDataSet> ReadTable(const std::string& path) {
    std::optional<std::string> text = ReadInput(path);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<TextDataSet> set = TextDataSet::FromJson(*text, &error);
    if (!set) PrintError(path + ": not a string table: " + error);
    return set;
}

int Fmt(Args args) {
    if (WantsHelp(args)) return PrintUsage(kFmtUsage, false);
    if (args.size() != 2) return PrintUsage(kFmtUsage, true);
    std::optional<TextDataSet> set = ReadTable(std::string(args[0]));
    if (!set) return kExitFailed;
    // The table is serialised from memory after the whole input was parsed, so a bad IN never gets
    // as far as touching OUT.
    return WriteOutput(std::string(args[1]), set->ToJson()) ? kExitOk : kExitFailed;
}

int Build(Args args) {
    if (WantsHelp(args)) return PrintUsage(kBuildUsage, false);
    constexpr std::string_view kOptions[] = {"--lang", "--out"};
    ParsedArgs parsed;
    if (!ParseArgs(args, kOptions, parsed)) return PrintUsage(kBuildUsage, true);
    const std::optional<std::string> lang = parsed.Option("--lang");
    const std::optional<std::string> out = parsed.Option("--out");
    // ParseArgs checks only the form of the options; what must be present is decided here. For
    // example, "--lang en --out t.json a.csv b.csv" parses, but its two positionals are refused.
    if (!lang || !out || (*lang != "ja" && *lang != "en") || parsed.positional.size() != 1) {
        PrintError("strings build needs --lang ja|en, --out FILE and one spreadsheet");
        return PrintUsage(kBuildUsage, true);
    }
    // The check above lets through only "ja" and "en", so whatever is not "en" is Japanese.
    const int language = *lang == "en" ? tp::SystemLanguage::English : tp::SystemLanguage::Japanese;
    const std::string& path = parsed.positional.front();
    std::optional<std::string> text = ReadInput(path);
    if (!text) return kExitFailed;
    SpreadsheetError error;
    std::optional<std::vector<LocalizeData>> rows = ReadStringSpreadsheet(*text, language, &error);
    if (!rows) {
        // Prints path, line and message joined by colons, so the author can go straight to the bad
        // row.
        PrintError(path + ":" + std::to_string(error.line) + ": " + error.message);
        return kExitFailed;
    }
    TextDataSet set;
    set.DataSet.reserve(rows->size());
    // Entries are built from the address of each row. Keep rows alive until the table has been
    // serialised; here it lasts to the end of the function.
    for (const LocalizeData& row : *rows) set.DataSet.emplace_back(&row, language);
    return WriteOutput(*out, set.ToJson()) ? kExitOk : kExitFailed;
}

int Check(Args args) {
    if (WantsHelp(args)) return PrintUsage(kCheckUsage, false);
    if (args.size() != 1) return PrintUsage(kCheckUsage, true);
    const std::string path(args[0]);
    std::optional<TextDataSet> set = ReadTable(path);
    if (!set) return kExitFailed;
    // The map counts entries per ID, while order keeps the IDs as the table first shows them, so
    // duplicates are listed in table order rather than in the map's sorted order.
    std::map<std::string, int, std::less<>> counts;
    std::vector<std::string> order;
    // The post-increment yields the count before this entry, so an ID joins order only once. IDs
    // A, B, A leave counts A=2, B=1 and order A, B.
    for (const TextData& entry : set->DataSet)
        if (counts[entry.ID]++ == 0) order.push_back(entry.ID);
    size_t missing = 0, duplicates = 0;
    for (const std::string& key : RequiredStringKeys()) {
        // contains is used because indexing with [] would insert the absent key with a count of 0.
        if (counts.contains(key)) continue;
        std::printf("missing: %s\n", key.c_str());
        ++missing;
    }
    for (const std::string& key : order) {
        // Each key in order was counted above, so [] finds an existing entry. With A=2 and B=1,
        // only A is printed, as "2 entries", and duplicates grows by one: it counts keys, not
        // surplus entries.
        if (counts[key] < 2) continue;
        std::printf("duplicate: %s (%d entries)\n", key.c_str(), counts[key]);
        ++duplicates;
    }
    if (missing == 0 && duplicates == 0) {
        std::printf("%s: %zu entries; every key the game asks for is present\n", path.c_str(),
                    set->DataSet.size());
        return kExitOk;
    }
    // The individual findings went to stdout; the totals go to stderr, so a redirected list holds
    // only the findings.
    PrintError(path + ": " + std::to_string(missing) + " missing, " + std::to_string(duplicates) +
               " duplicated");
    return kExitFailed;
}

}  // namespace

int RunStringsCommand(Args args) {
    // This must come before args[0] and subspan(1), which both need at least one argument.
    if (args.empty()) return PrintUsage(kStringsUsage, true);
    const std::string_view command = args[0];
    const Args rest = args.subspan(1);
    // Only the first argument is tested here. In "strings fmt --help" the command is "fmt", and
    // Fmt prints its own usage.
    if (command == "--help" || command == "-h") return PrintUsage(kStringsUsage, false);
    if (command == "fmt") return Fmt(rest);
    if (command == "build") return Build(rest);
    if (command == "check") return Check(rest);
    PrintError("unknown strings command '" + std::string(command) + "'");
    return PrintUsage(kStringsUsage, true);
}

}  // namespace author
