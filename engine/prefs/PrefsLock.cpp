#include "engine/prefs/PrefsLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>

#include "engine/prefs/PrivateFiles.h"

namespace Engine {

namespace {

struct Held {
    int fd = -1;
    int users = 0;
};

// Locks this process holds, by lock file: flock is per open file, so a second open in this process
// would be refused by the first. Never destroyed: a store in a static may give its lock back at exit.
std::map<std::string, Held>& HeldLocks() {
    static auto* locks = new std::map<std::string, Held>;
    return *locks;
}

}  // namespace

PrefsLock::PrefsLock(std::string target) : _lockPath(std::move(target) + ".lock") {
    Held& held = HeldLocks()[_lockPath];
    if (held.users == 0) {
        held.fd = PrivateFiles::Open(_lockPath, O_RDWR | O_CREAT, _error);
        if (held.fd < 0) {
            HeldLocks().erase(_lockPath);
            return;
        }
        if (::flock(held.fd, LOCK_EX | LOCK_NB) != 0) {
            _result = errno == EWOULDBLOCK ? Result::Busy : Result::Failed;
            _error = _result == Result::Busy ? "another game process is using it"
                                             : PrivateFiles::ErrnoText("cannot lock " + _lockPath);
            ::close(held.fd);
            HeldLocks().erase(_lockPath);
            return;
        }
    }
    _shared = held.users > 0;
    ++held.users;
    _result = Result::Held;
}

PrefsLock::~PrefsLock() {
    if (_result != Result::Held) return;
    auto found = HeldLocks().find(_lockPath);
    if (--found->second.users > 0) return;
    ::close(found->second.fd);
    HeldLocks().erase(found);
}

}  // namespace Engine
