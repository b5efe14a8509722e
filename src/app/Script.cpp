/*
 * Turns the text of a run script into a list of commands, or into the first error with its file
 * and line. LoadScript reads the file and hands the text to ParseScript, which cuts it into lines,
 * drops comments and blanks, and passes the words of each line to ParseLine. Words are views into
 * the text, while the finished commands and errors own their strings, so the text may go once
 * parsing returns.
 */
#include "app/Script.hpp"

#include <cmath>
#include <optional>

#include "app/Concat.hpp"
#include "engine/render/Viewport.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/NumberText.hpp"

namespace {

// Splits at runs of spaces and tabs. No word is ever empty, which is why ParseLine may call
// front() on a word without a check.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word has to be a number: "1.5s" is refused, and "+30" reads as 30 once its plus is
// dropped. Infinities and NaN are refused as well; a NaN would slip through the range tests of the
// callers, since every comparison with it is false.
std::optional<double> Number(std::string_view word) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    double value = 0.0;
    const tp::NumberParse read = tp::ParseDouble(word, value);
    if (!read.ok || read.end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A screenshot name stays inside the screenshot folder.
bool IsSafeName(std::string_view name) {
    // Refusing a leading dot rules out ".." and hidden files, and the letters allowed below
    // include no path separator. "menu.1" passes.
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Parses one command line; the reason when it cannot be read.
std::variant<ScriptCommand, std::string> ParseLine(const std::vector<std::string_view>& words) {
    using Kind = ScriptCommand::Kind;
    ScriptCommand command;
    // The caller skips lines without words, so the first word always exists.
    const std::string_view verb = words[0];
    const std::size_t args = words.size() - 1;
    // Gives the error text when the argument count is wrong and nothing when it is right, so each
    // command checks it before touching words[1] or words[2]. "wait 1 2" gives: "wait" takes one
    // number of seconds, got 2 arguments.
    auto expect = [&](std::size_t n, const char* form) -> std::optional<std::string> {
        if (args == n) return std::nullopt;
        return Concat("\"", verb, "\" takes ", form, ", got ", std::to_string(args), " argument",
                      args == 1 ? "" : "s");
    };
    if (verb == "wait") {
        if (auto e = expect(1, "one number of seconds")) return *e;
        const auto s = Number(words[1]);
        if (!s) return Concat("\"", words[1], "\" is not a number of seconds");
        if (*s < 0) return Concat("cannot wait a negative time (", words[1], ")");
        command.kind = Kind::Wait;
        command.seconds = *s;
        return command;
    }
    // The count is tested before words[1] is read. This branch has to stand before the coordinate
    // form of tap, which would refuse "tap @NAME" for having one argument instead of two.
    if ((verb == "tap" || verb == "wait-for") && args >= 1 && words[1].front() == '@') {
        if (auto e = expect(1, "one @NAME")) return *e;
        if (words[1].size() == 1) return Concat("\"", verb, " @\" needs the name of an element after the @");
        command.kind = verb == "tap" ? Kind::TapName : Kind::WaitFor;
        command.name = std::string(words[1].substr(1));
        return command;
    }
    // Reached only when no word starting with @ follows, as in "wait-for" alone or "wait-for
    // door".
    if (verb == "wait-for") return Concat("\"wait-for\" takes one @NAME");
    if (verb == "read-talks") {
        if (auto e = expect(0, "no arguments")) return *e;
        command.kind = Kind::ReadTalks;
        return command;
    }
    if (verb == "tap" || verb == "press" || verb == "release") {
        if (auto e =
                expect(2, verb == "tap" ? "X and Y in canvas units, or @NAME" : "X and Y in canvas units"))
            return *e;
        const auto x = Number(words[1]);
        const auto y = Number(words[2]);
        // Names the first bad coordinate: "tap 10 abc" complains about "abc", and "tap x y" about
        // "x".
        if (!x || !y) return Concat("\"", !x ? words[1] : words[2], "\" is not a coordinate");
        const tp::Vec2 size = tp::kCanvasReferenceSize;
        // The edges count as inside, so 0 and 360 are both valid for X. The limits come from
        // kCanvasReferenceSize but the message spells them out, so a change of canvas size must
        // touch both.
        if (*x < 0 || *x > size.x || *y < 0 || *y > size.y)
            return Concat("(", words[1], ", ", words[2], ") is outside the canvas (0..360 x 0..640)");
        command.kind = verb == "tap" ? Kind::Tap : verb == "press" ? Kind::Press : Kind::Release;
        command.point = {static_cast<float>(*x), static_cast<float>(*y)};
        return command;
    }
    if (verb == "key") {
        if (auto e = expect(1, "a key name (space, enter, escape)")) return *e;
        command.kind = Kind::Key;
        if (words[1] == "space")
            command.key = ScriptCommand::KeyName::Space;
        else if (words[1] == "enter")
            command.key = ScriptCommand::KeyName::Enter;
        else if (words[1] == "escape")
            command.key = ScriptCommand::KeyName::Escape;
        else
            return Concat("unknown key \"", words[1], "\" (space, enter, escape)");
        return command;
    }
    if (verb == "clock") {
        if (auto e = expect(1, "+S or -S seconds")) return *e;
        const std::string_view shift = words[1];
        // Number drops a plus, so the sign is looked for in the word itself. "clock 30" is refused
        // although 30 is a number, while "clock +30" moves forward and "clock -30" back.
        const auto s = Number(shift);
        if (!s || (shift.front() != '+' && shift.front() != '-'))
            return Concat("\"", shift, "\" is not a clock move (+S or -S seconds)");
        command.kind = Kind::Clock;
        command.seconds = *s;
        return command;
    }
    if (verb == "screenshot") {
        if (auto e = expect(1, "one name")) return *e;
        if (!IsSafeName(words[1]))
            return Concat("\"", words[1], "\" is not a screenshot name (letters, digits, _ - . only)");
        command.kind = Kind::Screenshot;
        command.name = std::string(words[1]);
        return command;
    }
    if (verb == "quit") {
        if (auto e = expect(0, "no arguments")) return *e;
        command.kind = Kind::Quit;
        return command;
    }
    return Concat("unknown command \"", verb, "\"");
}

}  // namespace

std::string ScriptError::Message() const {
    if (line <= 0) return Concat(file, ": ", reason);
    return Concat(file, ":", std::to_string(line), ": ", reason);
}

// Stops at the first bad line and returns only the error, so no partly read script ever gets out.
std::variant<Script, ScriptError> ParseScript(std::string_view text, const std::string& fileName) {
    Script script;
    script.file = fileName;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a further newline the rest becomes empty and ends the loop, so a last line needs
        // no newline to be read.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the numbers match those an editor
        // shows.
        ++lineNumber;
        // Words does not split at a carriage return, so with Windows line ends it would stick to
        // the last word and "quit" would be unknown.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The cut is made at the first # wherever it stands, even inside a word: "screenshot a#b"
        // takes the name "a".
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        auto parsed = ParseLine(words);
        if (auto* reason = std::get_if<std::string>(&parsed))
            return ScriptError{fileName, lineNumber, *reason};
        ScriptCommand command = std::get<ScriptCommand>(std::move(parsed));
        command.line = lineNumber;
        script.commands.push_back(std::move(command));
    }
    return script;
}

std::variant<Script, ScriptError> LoadScript(const std::filesystem::path& file) {
    const auto text = tp::ReadWholeFile(file);
    if (!text) return ScriptError{file.string(), 0, "cannot be read"};
    return ParseScript(*text, file.string());
}
