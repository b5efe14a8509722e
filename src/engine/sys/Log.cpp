/*
 * Sends log lines through one process-wide sink, which prints to stderr until a capture swaps in
 * its own and later puts the old one back.
 */
#include "engine/sys/Log.hpp"

#include <cstdio>

namespace tp {
namespace {

LogLevel g_minimum = LogLevel::Info;

void WriteToStderr(LogLevel level, std::string_view message) {
    if (level < g_minimum) return;
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

// Built on first use, so a line logged during another file's static initialisation still finds a
// sink.
Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::Write(LogLevel level, std::string_view message) {
    CurrentSink()(level, message);
}
void Log::SetMinimumLevel(LogLevel level) {
    g_minimum = level;
}

Log::Sink Log::ExchangeSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    // An empty sink brings back the stderr writer, so Write has a target to call.
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
    return previous;
}

// The sink holds this object's address and the destructor restores the previous sink, so nested
// captures must end in reverse order.
LogCapture::LogCapture() {
    _previous = Log::ExchangeSink([this](LogLevel level, std::string_view message) {
        _lines.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::ExchangeSink(std::move(_previous));
}

// The default empty fragment is found in every message, so it counts all lines of the level.
int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    int n = 0;
    for (const LogLine& line : _lines)
        if (line.level == level && line.message.find(fragment) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const LogLine& line : _lines)
        if (line.message.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace tp
