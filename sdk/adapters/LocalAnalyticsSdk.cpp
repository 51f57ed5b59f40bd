/*
 * Builds one compact JSON object per event and collects the lines in _queue until a flush hands
 * them to LocalAnalyticsFile as one text. Flush does nothing while _path is empty, so events sent
 * before Initialize simply wait in the queue. EndOfFrame and the destructor drive the flushing,
 * and only a successful append empties the queue.
 */
#include "sdk/adapters/LocalAnalyticsSdk.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UserFolders.h"
#include "sdk/adapters/AnalyticsSettings.h"
#include "sdk/adapters/LocalAnalyticsFile.h"

namespace Brisklet::SDK {

namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

nlohmann::json Line(const char* event) {
    return {{"time", UtcNow()}, {"event", event}};
}

}  // namespace

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "unknown";
}

LocalAnalyticsSdk::~LocalAnalyticsSdk() {
    // The last attempt: if this append fails, the queued lines go with the object.
    Flush();
}

void LocalAnalyticsSdk::Initialize() {
    std::string fileName = AnalyticsSettings().fileName;
    if (const auto* settings = Engine::GameObject::FindObjectOfType<AnalyticsSettings>(true)) {
        fileName = settings->fileName;
        _logEvents = settings->logEvents;
    } else {
        Engine::Log::Error(
            "LocalAnalyticsSdk: No AnalyticsSettings object found; using the default file name");
    }
    _path = (std::filesystem::path(Engine::UserFolders::DataFolder()) / fileName).string();
    Engine::Log::Info("LocalAnalyticsSdk: Writing events to " + _path);
    // Set aside so that session_start leads the batch: a queue of A, B becomes session_start, A,
    // B, though A and B carry earlier times. Passing them through Queue again also logs them when
    // logEvents is on, as the flag was still false when they first came in.
    std::vector<std::string> early = std::move(_queue);
    _queue.clear();
    Queue(Line("session_start").dump());
    for (std::string& line : early) Queue(std::move(line));
}

void LocalAnalyticsSdk::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
    nlohmann::json line = Line("progression");
    line["status"] = ToString(status);
    line["progression"] = progression;
    Queue(line.dump());
}

void LocalAnalyticsSdk::Queue(std::string line) {
    if (_logEvents) Engine::Log::Info("LocalAnalyticsSdk: " + line);
    _queue.push_back(std::move(line));
}

void LocalAnalyticsSdk::EndOfFrame() {
    if (!_queue.empty()) Flush();
}

void LocalAnalyticsSdk::Flush() {
    if (_path.empty() || _queue.empty()) return;
    std::string text, error;
    // Append needs every line to end in '\n'; joining the whole queue makes its all-or-nothing
    // rule cover the batch.
    for (const std::string& line : _queue) (text += line) += '\n';
    if (!LocalAnalyticsFile(_path).Append(text, error)) {
        // Three failing frames in a row log one error; the next success resets the flag, so a
        // later failure is logged again.
        if (!_writeFailed) Engine::Log::Error("LocalAnalyticsSdk: " + error + "; events are kept");
        _writeFailed = true;
        return;
    }
    _writeFailed = false;
    _queue.clear();
}

}  // namespace Brisklet::SDK
