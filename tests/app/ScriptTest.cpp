/*
 * Checks how script text becomes a list of commands, or an error that names a line and a reason.
 * ParseScript returns a variant of the two; the Parsed helper unwraps the good case, while the
 * error tests look at the other side directly. The LoadScript tests add the step of reading the
 * text from a file, where a failure comes back as the same error type.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Script.hpp"
#include "support/TempFolder.hpp"

namespace {

using Kind = ScriptCommand::Kind;

// On a parse error this records a failure and returns an empty script. The tests therefore assert
// the number of commands before they index into them.
Script Parsed(std::string_view text) {
    auto result = ParseScript(text, "run.txt");
    if (auto* error = std::get_if<ScriptError>(&result)) ADD_FAILURE() << error->Message();
    return std::get_if<Script>(&result) ? std::get<Script>(result) : Script{};
}

TEST(ScriptParse, ReadsEveryCommand) {
    const Script s = Parsed(
        "wait 1.5\n"
        "tap 180 320\n"
        "press 0 0\n"
        "release 360 640\n"
        "key space\n"
        "key enter\n"
        "key escape\n"
        "clock +3600\n"
        "clock -60.5\n"
        "screenshot title_01\n"
        "quit\n"
        "memory day_1\n");
    ASSERT_EQ(s.commands.size(), 12u);
    EXPECT_EQ(s.commands[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(s.commands[0].seconds, 1.5);
    EXPECT_EQ(s.commands[1].kind, Kind::Tap);
    // Points are kept in canvas units, as written; no scaling happens while parsing.
    EXPECT_EQ(s.commands[1].point, (tp::Vec2{180, 320}));
    EXPECT_EQ(s.commands[2].kind, Kind::Press);
    EXPECT_EQ(s.commands[3].kind, Kind::Release);
    // The far corner is still on the canvas, whereas an x of 361 is refused in the error cases
    // below.
    EXPECT_EQ(s.commands[3].point, (tp::Vec2{360, 640}));
    EXPECT_EQ(s.commands[4].key, ScriptCommand::KeyName::Space);
    EXPECT_EQ(s.commands[5].key, ScriptCommand::KeyName::Enter);
    EXPECT_EQ(s.commands[6].key, ScriptCommand::KeyName::Escape);
    EXPECT_EQ(s.commands[7].kind, Kind::Clock);
    EXPECT_DOUBLE_EQ(s.commands[7].seconds, 3600);
    // A clock move keeps its sign, so seconds may be negative here, unlike for a wait.
    EXPECT_DOUBLE_EQ(s.commands[8].seconds, -60.5);
    EXPECT_EQ(s.commands[9].kind, Kind::Screenshot);
    EXPECT_EQ(s.commands[9].name, "title_01");
    EXPECT_EQ(s.commands[10].kind, Kind::Quit);
    EXPECT_EQ(s.commands[11].kind, Kind::Memory);
    EXPECT_EQ(s.commands[11].name, "day_1");
}

TEST(ScriptParse, ReadsTheCommandsThatNameElements) {
    const Script s = Parsed(
        "tap @TapToStart\n"
        "wait-for   @Button_Water  # a tag\n"
        "read-talks\n"
        "tap @I_Cake\n");
    ASSERT_EQ(s.commands.size(), 4u);
    // The @ turns a tap into a kind of its own and is dropped from the stored name.
    EXPECT_EQ(s.commands[0].kind, Kind::TapName);
    EXPECT_EQ(s.commands[0].name, "TapToStart");
    EXPECT_EQ(s.commands[1].kind, Kind::WaitFor);
    EXPECT_EQ(s.commands[1].name, "Button_Water");
    EXPECT_EQ(s.commands[2].kind, Kind::ReadTalks);
    // Lines are counted from 1, so the third line is 3.
    EXPECT_EQ(s.commands[2].line, 3);
    EXPECT_EQ(s.commands[3].kind, Kind::TapName);
    EXPECT_EQ(s.commands[3].name, "I_Cake");
}

TEST(ScriptParse, SkipsBlankLinesAndCommentsAndKeepsLineNumbers) {
    const Script s = Parsed(
        "# a first launch\n"
        "\n"
        "   \t\n"
        "  wait   1   # the title appears\r\n"
        "screenshot first\n"
        "# the end");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 4);
    EXPECT_DOUBLE_EQ(s.commands[0].seconds, 1.0);
    EXPECT_EQ(s.commands[1].line, 5);
    EXPECT_EQ(s.file, "run.txt");
    // An empty script is valid; it is not an error.
    EXPECT_TRUE(Parsed("").commands.empty());
}

TEST(ScriptParse, NamesTheLineAndTheReasonOfEveryError) {
    struct Case {
        const char* text;
        int line;
        const char* reason;  // a fragment of the reason
    };
    // Numbers must be read whole and be finite, so "1s" and "nan" fail although a lenient reader
    // would take them. A clock move must carry a sign: "+3600" is read, "60" is not. Screenshot
    // names with a slash or a leading dot are refused.
    const Case cases[] = {
        {"jump 3", 1, "unknown command \"jump\""},
        {"wait", 1, "\"wait\" takes one number of seconds, got 0 arguments"},
        {"wait 1 2", 1, "got 2 arguments"},
        {"wait soon", 1, "\"soon\" is not a number of seconds"},
        {"wait -1", 1, "negative"},
        {"wait nan", 1, "not a number"},
        {"wait 1s", 1, "not a number"},
        {"# fine\nwait 1\ntap 10", 3, "\"tap\" takes X and Y"},
        {"tap 10 y", 1, "\"y\" is not a coordinate"},
        {"press 361 10", 1, "outside the canvas"},
        {"release 10 -1", 1, "outside the canvas"},
        {"key tab", 1, "unknown key \"tab\""},
        {"key", 1, "takes a key name"},
        {"clock 60", 1, "not a clock move"},
        {"clock +soon", 1, "not a clock move"},
        {"clock", 1, "takes +S or -S"},
        {"screenshot", 1, "takes one name"},
        {"screenshot ../escape", 1, "not a screenshot name"},
        {"screenshot a/b", 1, "not a screenshot name"},
        {"screenshot .hidden", 1, "not a screenshot name"},
        {"screenshot two words", 1, "takes one name"},
        {"quit now", 1, "\"quit\" takes no arguments"},
        {"memory", 1, "\"memory\" takes one label, got 0 arguments"},
        {"memory day 1", 1, "got 2 arguments"},
        {"wait 1\ntap @", 2, "\"tap @\" needs the name of an element"},
        {"wait-for @", 1, "\"wait-for @\" needs the name"},
        {"tap @A B", 1, "\"tap\" takes one @NAME, got 2 arguments"},
        {"tap 10 @A", 1, "\"@A\" is not a coordinate"},
        {"wait-for", 1, "\"wait-for\" takes one @NAME"},
        {"wait-for Menu", 1, "\"wait-for\" takes one @NAME"},
        {"read-talks all", 1, "\"read-talks\" takes no arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = ParseScript(c.text, "run.txt");
        const auto* error = std::get_if<ScriptError>(&result);
        // Stops here if the text was accepted, because the lines below dereference the pointer.
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->line, c.line);
        const std::string prefix = "run.txt:" + std::to_string(c.line) + ": ";
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(error->Message().rfind(prefix, 0), 0u) << error->Message();
        EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->reason;
    }
}

TEST(ScriptParse, StopsAtTheFirstBadLine) {
    auto result = ParseScript("wait 1\nbad\nworse\n", "run.txt");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result));
    EXPECT_EQ(std::get<ScriptError>(result).line, 2);
}

TEST(ScriptLoad, AMissingFileIsAnErrorNamingIt) {
    auto result = LoadScript("/nonexistent/run.txt");
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result));
    // The failure concerns the whole file, so the message carries no line number.
    EXPECT_EQ(std::get<ScriptError>(result).Message(), "/nonexistent/run.txt: cannot be read");
}

TEST(ScriptLoad, ReadsAFile) {
    // The folder object stays in scope until the end of the test, so the file is there when it is
    // loaded.
    tp::test::TempFolder folder;
    const auto file = folder.Write("run.txt", "wait 1\nquit\n");
    auto result = LoadScript(file);
    ASSERT_TRUE(std::holds_alternative<Script>(result));
    EXPECT_EQ(std::get<Script>(result).commands.size(), 2u);
    // The script remembers the path it was loaded from, which is what its messages will begin
    // with.
    EXPECT_EQ(std::get<Script>(result).file, file.string());
}

}  // namespace
