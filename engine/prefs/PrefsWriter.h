#pragma once
// The background writer of one preferences file: a single thread that writes the texts it is handed
// with AtomicFile (temporary file, fsync, rename), so a frame that saves does not wait for the disk.
// A text handed while another is being written waits in one slot, and a newer text replaces it there:
// a storm of saves costs one write more than the one in progress. A process forked from this one
// starts a thread of its own (the parent's is not in it). The web build writes on the page's thread
// instead, a quarter of a second after the first text of a burst (the newest one then), or at Wait.
//
//   Engine::PrefsWriter writer(Engine::UserFolders::DataFolder() + "/prefs.json");
//   writer.Queue(text, 7);           // returns at once
//   writer.Wait();                   // version 7 is on disk, or its error is in Finished()
#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

class PrefsWriter {
public:
    /// Writes text to target; false with error (the target untouched).
    using WriteFunction =
        std::function<bool(const std::string& target, std::string_view text, std::string& error)>;

    /// What the writer has finished.
    struct Result {
        uint64_t written = 0;  ///< the newest version on disk (0: none yet)
        uint64_t failed = 0;   ///< the version whose write failed last, when no write succeeded since
        std::string error;     ///< why that write failed
    };

    /// A writer for target; write is the file's writer (the target's folder is created first).
    explicit PrefsWriter(std::string target, WriteFunction write = {});
    /// Finishes the write in progress and the one waiting, then ends the thread.
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    /// Hands over text as the given version (ascending); replaces a text that waits to be written.
    void Queue(std::string text, uint64_t version);
    /// Blocks until every text handed over is written or has failed.
    void Wait();
    /// The newest version on disk and whether the newest write failed.
    Result Finished() const;
    /// Writes made so far (a replaced text is never written).
    int WriteCount() const;

private:
    struct Job {
        std::string text;
        uint64_t version = 0;
    };

    void Run();
    void Write(const Job& job);
#ifdef __EMSCRIPTEN__
    static void WriteOnTheWeb(void* writer);
#endif
    void LeaveTheParentsThread();
    void StartThread();

    const std::string _target;
    const WriteFunction _write;
    mutable std::mutex _mutex;
    std::condition_variable _wake;  // a job waits, or the writer is to stop
    std::condition_variable _idle;  // a write ended
    std::optional<Job> _waiting;
    bool _writing = false;
    bool _stopping = false;
    Result _result;
    int _writes = 0;
    std::thread _thread;       // started with the first job
    pid_t _threadProcess = 0;  // the process that started it: a forked child has no such thread
#ifdef __EMSCRIPTEN__
    long _webTimer = 0;  // the write to come (emscripten_set_timeout's id), 0: none
#endif
};

}  // namespace Engine
