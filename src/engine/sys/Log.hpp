#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tp {

enum class LogLevel { Info, Warning, Error };

// The debug log: diagnostics only, never shown to the player. Lines go to stderr
// unless a capture is installed (tests) or the level is filtered out.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are dropped from stderr (captures still see them).
    static void SetMinimumLevel(LogLevel level);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    // Replaces the sink for the life of the returned token's scope; used by LogCapture.
    static Sink ExchangeSink(Sink sink);
};

struct LogLine {
    LogLevel level;
    std::string message;
};

// Collects every log line written while it lives; lines are not printed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    // Number of lines of this level whose message contains the fragment.
    int Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<LogLine> _lines;
    Log::Sink _previous;
};

}  // namespace tp
