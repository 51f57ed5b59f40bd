#include "engine/prefs/PrefsWriter.h"

#include <unistd.h>

#include <utility>

#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrivateFiles.h"

namespace Engine {

namespace {

bool CreateFolderAndReplace(const std::string& target, std::string_view text, std::string& error) {
    return PrivateFiles::CreateFolder(PrivateFiles::FolderOf(target), error) &&
           AtomicFile::Replace(target, text, error);
}

}  // namespace

PrefsWriter::PrefsWriter(std::string target, WriteFunction write)
    : _target(std::move(target)), _write(write ? std::move(write) : CreateFolderAndReplace) {}

PrefsWriter::~PrefsWriter() {
    LeaveTheParentsThread();
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    if (_thread.joinable()) _thread.join();
}

// In a process forked while the writer's thread lived, that thread does not run (joining it would wait
// for ever) and the text it was writing is the parent's to finish.
void PrefsWriter::LeaveTheParentsThread() {
    if (!_thread.joinable() || _threadProcess == ::getpid()) return;
    _thread.detach();
    _writing = false;
    if (_waiting) StartThread();
}

void PrefsWriter::StartThread() {
    _thread = std::thread([this] { Run(); });
    _threadProcess = ::getpid();
}

void PrefsWriter::Queue(std::string text, uint64_t version) {
#ifdef __EMSCRIPTEN__
    // One thread in the page: the write is made now (to the browser's in-memory files, cheap).
    Write({std::move(text), version});
#else
    LeaveTheParentsThread();
    {
        const std::lock_guard lock(_mutex);
        _waiting = Job{std::move(text), version};
        if (!_thread.joinable()) StartThread();
    }
    _wake.notify_one();
#endif
}

void PrefsWriter::Wait() {
    LeaveTheParentsThread();
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_waiting && !_writing; });
}

PrefsWriter::Result PrefsWriter::Finished() const {
    const std::lock_guard lock(_mutex);
    return _result;
}

int PrefsWriter::WriteCount() const {
    const std::lock_guard lock(_mutex);
    return _writes;
}

void PrefsWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _waiting || _stopping; });
        if (!_waiting) return;  // stopping, and every text is written
        const Job job = std::move(*_waiting);
        _waiting.reset();
        _writing = true;
        lock.unlock();
        Write(job);
        lock.lock();
        _writing = false;
        _idle.notify_all();
    }
}

// Called without the lock held (on the writer's thread, or on the web's only one).
void PrefsWriter::Write(const Job& job) {
    std::string error;
    const bool written = _write(_target, job.text, error);
    const std::lock_guard lock(_mutex);
    ++_writes;
    if (written) {
        _result = {.written = job.version, .failed = 0, .error = {}};
    } else {
        _result.failed = job.version;
        _result.error = std::move(error);
    }
}

}  // namespace Engine
