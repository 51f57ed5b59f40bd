#include "engine/prefs/PrefsWriter.h"

#include <unistd.h>

#include <utility>

#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PrivateFiles.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/eventloop.h>
#endif

namespace Engine {

namespace {

#ifdef __EMSCRIPTEN__
// The page stores its in-memory files in IndexedDB once a second, so a text written sooner would
// mostly be replaced before it is stored: a burst of saves (a sale pays several coins) waits this
// long on the page's only thread and is written once.
constexpr double kWebWriteDelayMs = 250.0;
#endif

bool CreateFolderAndReplace(const std::string& target, std::string_view text, std::string& error) {
    return PrivateFiles::CreateFolder(PrivateFiles::FolderOf(target), error) &&
           AtomicFile::Replace(target, text, error);
}

}  // namespace

PrefsWriter::PrefsWriter(std::string target, WriteFunction write)
    : _target(std::move(target)), _write(write ? std::move(write) : CreateFolderAndReplace) {}

PrefsWriter::~PrefsWriter() {
#ifdef __EMSCRIPTEN__
    Wait();  // writes the text still waiting for its moment
#endif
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
    _waiting = Job{std::move(text), version};
    if (_webTimer == 0)
        _webTimer = emscripten_set_timeout(&PrefsWriter::WriteOnTheWeb, kWebWriteDelayMs, this);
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
#ifdef __EMSCRIPTEN__
    if (_webTimer != 0) emscripten_clear_timeout(_webTimer);
    WriteOnTheWeb(this);
#else
    LeaveTheParentsThread();
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_waiting && !_writing; });
#endif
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

#ifdef __EMSCRIPTEN__
// The web build's write of the text waiting, on the page's thread (no lock: the one thread).
void PrefsWriter::WriteOnTheWeb(void* writer) {
    auto* self = static_cast<PrefsWriter*>(writer);
    self->_webTimer = 0;
    if (!self->_waiting) return;
    const Job job = std::move(*self->_waiting);
    self->_waiting.reset();
    self->Write(job);
}
#endif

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
