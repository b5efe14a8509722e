// Start-up of the real binary: from just before the process is spawned to the
// moment it reports its first presented frame (its "First frame presented"
// log line on stderr), and to the first text of the talk preview's bubble, with
// the picture cache empty (cold) and filled by an earlier start (warm). The
// window forms need a display (run under xvfb-run); without one they are
// skipped. TIMEPARCEL_BIN overrides the binary; SDL_RENDER_DRIVER is passed on.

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
#include <string_view>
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
    double secondsToLine = -1.0;
    int status = -1;
};

// Spawns the game with the arguments (its cache folder under `cacheHome`) and
// waits for the log line holding `marker`, then for its exit.
Run TimeToLine(const std::vector<std::string>& args, const std::string& marker, const fs::path& cacheHome) {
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

    std::vector<std::string> envText{"XDG_CACHE_HOME=" + cacheHome.string()};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string_view(*e).rfind("XDG_CACHE_HOME=", 0) != 0) envText.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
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
        if (run.secondsToLine < 0 && seen.find(marker) != std::string::npos)
            run.secondsToLine =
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
    explicit Workspace(const std::string& name = "") {
        dir = fs::temp_directory_path() / ("tp-bench-startup-" + std::to_string(getpid()) + name);
        fs::create_directories(dir);
        script = dir / "first-frame.txt";
        std::ofstream(script) << "wait 0.001\nquit\n";
        textScript = dir / "first-text.txt";
        std::ofstream(textScript) << "wait 0.3\nquit\n";
        cacheHome = dir / "cache";
    }
    ~Workspace() { fs::remove_all(dir); }
    fs::path dir;
    fs::path script;
    fs::path textScript;
    fs::path cacheHome;
    bool started = false;  // its first start, untimed, is done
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
        const Run run = TimeToLine(args, "First frame presented", ws.cacheHome);
        if (run.status != 0 || run.secondsToLine < 0) {
            state.SkipWithError("the game did not present a frame");
            return;
        }
        state.SetIterationTime(run.secondsToLine);
    }
}

// The talk preview of I_AirCleaner_0 at 540 x 960 until its bubble shows text.
// Cold: every start finds the game's picture cache empty; warm: an earlier start filled it.
void FirstText(benchmark::State& state, bool warm) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    // One workspace for all repetitions of a form, so that its first start is
    // the player's first and every timed one a later start, from the second on.
    static Workspace coldSpace("-cold");
    static Workspace warmSpace("-warm");
    Workspace& ws = warm ? warmSpace : coldSpace;
    const std::vector<std::string> args{"--preview-talk", "I_AirCleaner_0",
                                        "--lang",         "en",
                                        "--size",         "540x960",
                                        "--data-dir",     (ws.dir / "data").string(),
                                        "--script",       ws.textScript.string()};
    const std::string marker = "First text in the bubble presented";
    // One start first, untimed, also for the cold runs: they empty the game's own
    // cache only, not the system's (Mesa keeps its compiled shaders beside it).
    if (!ws.started) {
        ws.started = true;
        TimeToLine(args, marker, ws.cacheHome);
    }
    for (auto _ : state) {
        if (!warm) fs::remove_all(ws.cacheHome / "timeparcel");
        const Run run = TimeToLine(args, marker, ws.cacheHome);
        if (run.status != 0 || run.secondsToLine < 0) {
            state.SkipWithError("the preview showed no text");
            return;
        }
        state.SetIterationTime(run.secondsToLine);
    }
}

void BM_StartupToFirstFrameHeadless(benchmark::State& state) {
    Startup(state, true);
}
void BM_StartupToFirstFrameWindow(benchmark::State& state) {
    Startup(state, false);
}

void BM_FirstTextCold(benchmark::State& state) {
    FirstText(state, false);
}
void BM_FirstTextWarm(benchmark::State& state) {
    FirstText(state, true);
}

BENCHMARK(BM_StartupToFirstFrameHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupToFirstFrameWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
// One start per repetition, so that the report's median is the median start.
BENCHMARK(BM_FirstTextCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(11);
BENCHMARK(BM_FirstTextWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(11);

}  // namespace
