#pragma once
// Where the game's log lines go while it runs. A development build keeps every line on standard error.
// A release build writes every line to honeyvac.log in the user's data folder (started afresh each run)
// and keeps only warnings and errors on standard error, so a player's terminal shows the per-level
// result lines on standard output and the problems, not the game's chatter. When the file cannot be
// opened everything stays on standard error.
//
//   LogRouting log(Engine::Application::isDevelopmentBuild(), Engine::UserFolders::DataFolder());
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace HoneyVac {

class LogRouting {
public:
    /// Routes the log for this kind of build until destroyed; dataFolder is created when missing.
    LogRouting(bool developmentBuild, const std::string& dataFolder);
    ~LogRouting();
    LogRouting(const LogRouting&) = delete;
    LogRouting& operator=(const LogRouting&) = delete;

    /// The log file being written, empty when none is.
    const std::string& FilePath() const { return _path; }

private:
    std::unique_ptr<Engine::FileLogSink> _file;
    std::string _path;
};

}  // namespace HoneyVac
