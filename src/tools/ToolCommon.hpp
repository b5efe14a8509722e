#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Shared plumbing of the authoring commands: exit codes, messages, files.
namespace author {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // bad input, or a check that found something
inline constexpr int kExitUsage = 2;   // wrong command line

using Args = std::span<const std::string_view>;

// "timeparcel-author: message" on stderr.
void PrintError(std::string_view message);
// The usage text on stdout (for --help) or stderr (after a usage error).
int PrintUsage(std::string_view usage, bool asError);
bool WantsHelp(Args args);

// The whole file without a leading UTF-8 byte order mark; nothing (and a message) when
// unreadable or not valid UTF-8 (the message then says file:line).
std::optional<std::string> ReadInput(const std::string& path);
// Writes through a temporary file and a rename: a failed run never leaves half a file.
bool WriteOutput(const std::string& path, std::string_view content);

// Splits "--name value" options from the positional arguments. Unknown options,
// or an option without its value, are a usage error (false, message printed).
struct ParsedArgs {
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> positional;
    std::optional<std::string> Option(std::string_view name) const;
};
bool ParseArgs(Args args, std::span<const std::string_view> valueOptions, ParsedArgs& out);

}  // namespace author
