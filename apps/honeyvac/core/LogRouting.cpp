/*
 * Chooses at construction between the console and a log file, and undoes the console's quieter
 * level at destruction.
 */
#include "apps/honeyvac/core/LogRouting.h"

#include <filesystem>
#include <system_error>

namespace HoneyVac {

namespace {
constexpr const char* LogFileName = "honeyvac.log";
}

LogRouting::LogRouting(bool developmentBuild, const std::string& dataFolder) {
    if (developmentBuild || dataFolder.empty()) return;
    std::error_code error;
    // A failure here is not examined, because it shows up as a file that does not open below.
    std::filesystem::create_directories(dataFolder, error);
    const std::string path = (std::filesystem::path(dataFolder) / LogFileName).string();
    auto file = std::make_unique<Engine::FileLogSink>(path, Engine::FileLogSink::Mode::Truncate);
    if (!file->IsOpen()) {
        Engine::Log::Warning("honeyvac: cannot write the log file " + path + "; logging to standard error");
        return;
    }
    _file = std::move(file);
    _path = path;
    // Reached only with an open file, so lines below Warning leave the console only when the file
    // takes them.
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
}

LogRouting::~LogRouting() {
    if (_file) Engine::Log::SetConsoleLevel(Engine::LogLevel::Information);
}

}  // namespace HoneyVac
