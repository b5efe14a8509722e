// Start-up of the real binary: from just before the process is spawned to the
// moment it reports its first presented frame (its "First frame presented"
// log line on stderr). The window form needs a display (run under xvfb-run);
// without one it is skipped. TIMEPARCEL_BIN overrides the binary.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path GameBinary() {
    if (const char* env = std::getenv("TIMEPARCEL_BIN"); env != nullptr && *env != '\0') return env;
    // bench/tp_bench sits beside src/timeparcel in the build tree.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "timeparcel";
}

struct Run {
    double secondsToFirstFrame = -1.0;
    int status = -1;
};

// Spawns the game with the arguments and waits for the first-frame line, then for its exit.
Run TimeFirstFrame(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    const std::string binary = GameBinary().string();
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    Run run;
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    std::string seen;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (run.secondsToFirstFrame < 0 && seen.find("First frame presented") != std::string::npos)
            run.secondsToFirstFrame =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class Workspace {
public:
    Workspace() {
        dir = fs::temp_directory_path() / ("tp-bench-startup-" + std::to_string(getpid()));
        fs::create_directories(dir);
        script = dir / "first-frame.txt";
        std::ofstream(script) << "wait 0.001\nquit\n";
    }
    ~Workspace() { fs::remove_all(dir); }
    fs::path dir;
    fs::path script;
};

void Startup(benchmark::State& state, bool headless) {
    if (!headless && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no DISPLAY: run under xvfb-run for the window form");
        return;
    }
    Workspace ws;
    std::vector<std::string> args{"--data-dir", (ws.dir / "data").string(), "--script", ws.script.string()};
    if (headless) args.insert(args.begin(), "--headless");
    for (auto _ : state) {
        const Run run = TimeFirstFrame(args);
        if (run.status != 0 || run.secondsToFirstFrame < 0) {
            state.SkipWithError("the game did not present a frame");
            return;
        }
        state.SetIterationTime(run.secondsToFirstFrame);
    }
}

void BM_StartupToFirstFrameHeadless(benchmark::State& state) {
    Startup(state, true);
}
void BM_StartupToFirstFrameWindow(benchmark::State& state) {
    Startup(state, false);
}

BENCHMARK(BM_StartupToFirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupToFirstFrameWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
