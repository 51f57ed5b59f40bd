#pragma once
// An analytics SDK that a person can inspect: events are queued and written as
// JSON lines to a file in the user's data folder (Engine::UserFolders::DataFolder(), file
// name from AnalyticsSettings), appended and flushed at the end of every frame
// that queued something and when the runtime goes away, after the scenes are
// closed, so the failure reported at shutdown is written too. Lines are written
// whole (LocalAnalyticsFile): a write that fails keeps the batch for the next
// flush and leaves no part of it in the file. A runtime service: one per runtime.
//
//   {"time":"2024-05-01T10:00:00Z","event":"session_start"}
//   {"time":"2024-05-01T10:00:03Z","event":"progression","status":"start","progression":"level_001"}
#include <string>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "sdk/adapters/IAnalyticsSdk.h"

namespace Brisklet::SDK {

class LocalAnalyticsSdk final : public Engine::RuntimeService, public IAnalyticsSdk {
public:
    /// Writes what is still queued.
    ~LocalAnalyticsSdk() override;

    /// Reads the live AnalyticsSettings (or the defaults, with an error line) and queues the session start.
    void Initialize() override;
    /// Queues the event with the current time; events queued before Initialize wait for it.
    void NewProgressionEvent(ProgressionStatus status, std::string_view progression) override;

    /// The file events are written to (empty before Initialize).
    const std::string& FilePath() const { return _path; }
    /// Appends the queued lines to the file; on failure keeps them (none written) and logs an error once.
    void Flush();
    /// Flushes the events queued during the frame.
    void EndOfFrame() override;

private:
    void Queue(std::string line);

    std::string _path;
    bool _logEvents = false;
    bool _writeFailed = false;
    std::vector<std::string> _queue;
};

}  // namespace Brisklet::SDK
