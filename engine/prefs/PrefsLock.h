#pragma once
// The advisory lock that gives one game process the right to write a preferences file for its whole
// session: an exclusive flock on "<file>.lock" (the file itself is replaced by every save, so it cannot
// hold the lock). Stores of one process on one file share the lock; another process is refused.
//
//   Engine::PrefsLock lock(target);
//   if (lock.State() == Engine::PrefsLock::Busy) ...;   // another game saves to this file
#include <string>

namespace Engine {

class PrefsLock {
public:
    enum class Result { Held, Busy, Failed };

    /// Takes (or shares, within this process) the lock of the preferences file at target.
    explicit PrefsLock(std::string target);
    /// Gives the lock back when the last store of this process on the file goes.
    ~PrefsLock();
    PrefsLock(const PrefsLock&) = delete;
    PrefsLock& operator=(const PrefsLock&) = delete;

    /// Whether this process holds the lock, another one does, or it could not be taken.
    Result State() const { return _result; }
    /// Why the lock is not held ("" while held).
    const std::string& Error() const { return _error; }
    /// Whether another store of this process held the lock already (its writes may be under way).
    bool Shared() const { return _shared; }

private:
    std::string _lockPath;
    Result _result = Result::Failed;
    std::string _error;
    bool _shared = false;
};

}  // namespace Engine
