#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Vector.hpp"

// A run script: one command a line, blank lines and # comments skipped.
//   wait S          let S seconds of game time pass
//   tap X Y         press and release at canvas coordinates (360 x 640, origin top left, y down)
//   tap @NAME       wait for the element NAME (object name or tag) to take a tap, then tap its centre
//   wait-for @NAME  the same wait without the tap
//   read-talks      wait for a talk, tap through every page of it and of the talks that follow
//   press X Y       press there (held until a release)
//   release X Y     release there
//   key NAME        space or enter (a tap at the pointer), escape
//   clock +S | -S   move the local clock
//   screenshot NAME NAME.png in the screenshot folder
//   memory LABEL    log the process's resident memory and heap in use, with LABEL
//   quit            end the run
struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        TapName,
        WaitFor,
        ReadTalks,
        Press,
        Release,
        Key,
        Clock,
        Screenshot,
        Memory,
        Quit
    };
    enum class KeyName { Space, Enter, Escape };

    Kind kind = Kind::Quit;
    double seconds = 0.0;  // wait: game time; clock: the shift
    tp::Vec2 point;        // tap, press, release: canvas units
    KeyName key = KeyName::Space;
    std::string name;  // screenshot, memory's label; the element of tap @NAME and wait-for @NAME
    int line = 0;      // where it stands in the file (1-based)
};

struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
};

// Why a script cannot run, with its place.
struct ScriptError {
    std::string file;
    int line = 0;  // 0 when the file itself cannot be read
    std::string reason;
    // "FILE:LINE: REASON" (or "FILE: REASON").
    std::string Message() const;
};

// Reads the whole script first, so a bad line stops the run before it starts.
std::variant<Script, ScriptError> ParseScript(std::string_view text, const std::string& fileName);
std::variant<Script, ScriptError> LoadScript(const std::filesystem::path& file);
