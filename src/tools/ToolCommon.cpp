/*
 * Gives the command handlers their shared console output, file access and argument parsing.
 * Functions that fail print the reason themselves and return false or nullopt, so callers only
 * choose an exit code. Text passes through ReadInput, which hands back valid UTF-8 without a
 * leading byte order mark, and leaves through WriteOutput, which replaces the file atomically.
 */
#include "tools/ToolCommon.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/resources/Resources.hpp"
#include "engine/sys/Utf8.hpp"

namespace author {

void PrintError(std::string_view message) {
    // The length is passed with %.*s because a string_view need not end in a null character.
    std::fprintf(stderr, "timeparcel-author: %.*s\n", static_cast<int>(message.size()), message.data());
}

int PrintUsage(std::string_view usage, bool asError) {
    std::fprintf(asError ? stderr : stdout, "%.*s", static_cast<int>(usage.size()), usage.data());
    return asError ? kExitUsage : kExitOk;
}

bool WantsHelp(Args args) {
    // A help flag counts at any position, even where an option's value would stand, because
    // handlers call this before parsing.
    return std::any_of(args.begin(), args.end(),
                       [](std::string_view a) { return a == "--help" || a == "-h"; });
}

std::optional<std::string> ReadInput(const std::string& path) {
    // With an error_code, the filesystem checks return false on failure instead of throwing.
    std::error_code ec;
    // A folder opens like an empty file; refuse it rather than read it as no content.
    if (!std::filesystem::is_regular_file(path, ec)) {
        PrintError(path + ": cannot read the file (" +
                   (std::filesystem::exists(path, ec) ? "not a file" : "not found") + ")");
        return std::nullopt;
    }
    std::optional<std::string> text = tp::ReadWholeFile(path);
    if (!text) {
        PrintError(path + ": cannot read the file");
        return std::nullopt;
    }
    if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    // Text that is not UTF-8 would reach the game as replacement marks: refuse it where it is.
    if (const auto bad = tp::FindInvalidUtf8(*text)) {
        const std::string_view before = std::string_view(*text).substr(0, *bad);
        const size_t lineStart = before.rfind('\n');
        const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
        const size_t column = *bad - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        char hex[8];
        // Going through unsigned char stops a negative char from widening to eight hex digits,
        // which would not fit in hex.
        std::snprintf(hex, sizeof hex, "0x%02X",
                      static_cast<unsigned>(static_cast<unsigned char>((*text)[*bad])));
        PrintError(path + ":" + std::to_string(line) + ": not valid UTF-8 (byte " + hex + " at column " +
                   std::to_string(column) + "); save the file as UTF-8");
        return std::nullopt;
    }
    return text;
}

bool WriteOutput(const std::string& path, std::string_view content) {
    std::string error;
    if (!tp::WriteWholeFileAtomically(path, content, &error)) {
        PrintError(path + ": " + error);
        return false;
    }
    return true;
}

std::optional<std::string> ParsedArgs::Option(std::string_view name) const {
    for (const auto& [key, value] : options)
        if (key == name) return value;
    return std::nullopt;
}

// Fills out as it goes, so after false it may hold part of the arguments.
bool ParseArgs(Args args, std::span<const std::string_view> valueOptions, ParsedArgs& out) {
    for (size_t n = 0; n < args.size(); ++n) {
        std::string_view arg = args[n];
        // A bare "--" and single-dash words fall through to the positionals.
        if (arg.size() > 2 && arg.starts_with("--")) {
            if (std::find(valueOptions.begin(), valueOptions.end(), arg) == valueOptions.end()) {
                PrintError("unknown option " + std::string(arg));
                return false;
            }
            if (n + 1 >= args.size()) {
                PrintError("option " + std::string(arg) + " needs a value");
                return false;
            }
            if (out.Option(arg)) {
                PrintError("option " + std::string(arg) + " is given twice");
                return false;
            }
            // The increment consumes the value, whatever it looks like: "--out --lang" stores
            // "--lang" as the output path.
            out.options.emplace_back(std::string(arg), std::string(args[++n]));
        } else {
            out.positional.emplace_back(arg);
        }
    }
    return true;
}

}  // namespace author
