#pragma once
// The engine log: information, warning and error entries routed to sinks.
//
//   Engine::Log::Warning("LevelLoader: index out of range");
//   Engine::CaptureLogSink capture;            // tests: collects entries while alive
//   EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "out of range"));
//
// Each call is one entry, which may span several lines. Sinks are called on the
// calling thread in the order they were added.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Information, Warning, Error };

/// Readable name of a level: "Information", "Warning" or "Error".
const char* ToString(LogLevel level);

/// Receives every log entry while registered with Log::AddSink.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(ILogSink* sink);  ///< not owned; remove it before destroying it
    static void RemoveSink(ILogSink* sink);
    /// Turns the built-in console sink (stderr) on or off; on by default.
    static void SetConsoleEnabled(bool enabled);
    /// Lowest level the console sink prints; Information by default.
    static void SetConsoleLevel(LogLevel level);
};

/// Writes every entry to a file, one line per entry line, prefixed by its level.
class FileLogSink : public ILogSink {
public:
    enum class Mode { Append, Truncate };  ///< add to an existing file, or start it empty

    explicit FileLogSink(const std::string& path, Mode mode = Mode::Append);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;
    bool IsOpen() const { return _file != nullptr; }
    void Write(LogLevel level, std::string_view message) override;

private:
    std::FILE* _file = nullptr;
};

/// Collects entries while alive (registers itself); tests assert on it.
class CaptureLogSink : public ILogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    CaptureLogSink();
    ~CaptureLogSink() override;
    CaptureLogSink(const CaptureLogSink&) = delete;
    CaptureLogSink& operator=(const CaptureLogSink&) = delete;

    void Write(LogLevel level, std::string_view message) override;
    const std::vector<Entry>& Entries() const { return _entries; }
    /// True when an entry of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    /// Number of entries of that level.
    int Count(LogLevel level) const;
    /// Number of entries of that level that contain the text.
    int Count(LogLevel level, std::string_view text) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Engine
