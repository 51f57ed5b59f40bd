/*
 * Routes each log entry first to stderr, if the console settings let it through, then to the
 * registered sinks in the order they were added. The level shortcuts all funnel into one write
 * function, and the sink list and console settings live in one state object built on first use, so
 * logging also works during static initialization. The file and capture sinks register themselves
 * on construction and unregister on destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {

struct LogState {
    // Not owned. The console settings below don't filter what these sinks receive.
    std::vector<ILogSink*> sinks;
    bool consoleEnabled = true;
    LogLevel consoleLevel = LogLevel::Information;
};

LogState& State() {
    static LogState state;
    return state;
}

void WriteConsole(LogLevel level, std::string_view message) {
    const LogState& state = State();
    // Relies on LogLevel being declared from least to most severe: with consoleLevel at Warning,
    // Information is dropped and Error still prints.
    if (!state.consoleEnabled || level < state.consoleLevel) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The precision bounds the read, because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Information:
            return "Information";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "Unknown";
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Information, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    WriteConsole(level, message);
    // Index walk: a sink may remove itself while being called.
    auto& sinks = State().sinks;
    for (size_t i = 0; i < sinks.size(); ++i) sinks[i]->Write(level, message);
}

void Log::AddSink(ILogSink* sink) {
    State().sinks.push_back(sink);
}

void Log::RemoveSink(ILogSink* sink) {
    auto& sinks = State().sinks;
    // Removes every registration of the sink, including duplicates, and keeps the order of the
    // rest; an unknown sink changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}
void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}

FileLogSink::FileLogSink(const std::string& path, Mode mode)
    : _file(std::fopen(path.c_str(), mode == Mode::Append ? "a" : "w")) {
    // A file that failed to open is never registered, so the log doesn't route entries to a null
    // _file.
    if (_file) Log::AddSink(this);
}

FileLogSink::~FileLogSink() {
    if (!_file) return;
    Log::RemoveSink(this);
    std::fclose(_file);
}

void FileLogSink::Write(LogLevel level, std::string_view message) {
    std::fprintf(_file, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
    // Flushed per entry so the text has left the process's buffer if it crashes right after.
    std::fflush(_file);
}

CaptureLogSink::CaptureLogSink() {
    Log::AddSink(this);
}
CaptureLogSink::~CaptureLogSink() {
    Log::RemoveSink(this);
}

void CaptureLogSink::Write(LogLevel level, std::string_view message) {
    // Copies the text, since the view may not outlive the call.
    _entries.push_back({level, std::string(message)});
}

bool CaptureLogSink::Contains(LogLevel level, std::string_view text) const {
    return Count(level, text) > 0;
}

int CaptureLogSink::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.level == level; }));
}

int CaptureLogSink::Count(LogLevel level, std::string_view text) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        // An empty text matches every entry of the level.
        return e.level == level && e.message.find(text) != std::string::npos;
    }));
}

}  // namespace Engine
