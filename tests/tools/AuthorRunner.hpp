#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/Resources.hpp"
#include "support/TempFolder.hpp"

extern char** environ;

// Runs timeparcel-author (or any program) and collects its exit status and output.
namespace authortest {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end of the test; paths in it as strings.
class TempDir : public tp::test::TempFolder {
public:
    std::string operator/(const std::string& name) const { return (path() / name).string(); }
    std::string Write(const std::string& name, const std::string& content) const {
        return TempFolder::Write(name, content).string();
    }
};

struct RunResult {
    int exitCode = -1;  // -1: did not exit normally (a crash)
    std::string out;
    std::string err;
};

inline RunResult Run(const std::string& program, const std::vector<std::string>& args) {
    TempDir capture;
    const std::string outFile = capture / "stdout", errFile = capture / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    RunResult result;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = tp::ReadWholeFile(outFile).value_or("");
    result.err = tp::ReadWholeFile(errFile).value_or("");
    return result;
}

inline RunResult RunAuthor(const std::vector<std::string>& args) {
    return Run(TP_AUTHOR_BIN, args);
}

}  // namespace authortest
