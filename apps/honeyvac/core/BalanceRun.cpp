/*
 * The parent process keeps two lists: attempts waiting for a free slot and attempts whose child is
 * running. Run moves them from one to the other through Start, which forks a child and keeps the
 * read end of its pipe, and hands each child that ends to Finish. The child plays one level and
 * sends back a single Result as raw bytes. Only the first level is queued at the start; the first
 * accepted result tells how many levels there are, and Finish then queues the rest. Every failure
 * goes through Fail, whose count decides the exit code and whether the folder is kept.
 */
#include "apps/honeyvac/core/BalanceRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <utility>

#include "apps/honeyvac/core/HeadlessGame.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/Constants.h"
#include "framework/levels/LevelServiceLocator.h"

namespace HoneyVac {

namespace {

using Keys = Brisklet::Tavoro::Common::Core::Constants::PrefsKeys;
using Brisklet::Tavoro::Common::LevelManagement::LevelServiceLocator;

// Half the hardware threads, but at least one: 8 gives 4, while 1, or the 0 that means the number
// is unknown, gives 1.
int Jobs() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2);
}

std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "honeyvac-balance-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(),
                                "balance: cannot make a folder like " + pattern);
    return pattern;
}

}  // namespace

// _attempts reads the _settings member, not the moved-from parameter, so _settings must stay
// declared before it.
BalanceRun::BalanceRun(AppSettings settings)
    : _settings(std::move(settings)), _attempts(_settings.balance.value_or(1)) {}

int BalanceRun::Run() {
    const auto began = std::chrono::steady_clock::now();
    _folder = MakeTempFolder();
    std::printf("balance: %d attempts per level by the %s bot, seeds %llu to %llu, %d side by side\n",
                _attempts, Brisklet::Game::Autoplay::NameOf(_settings.bot),
                static_cast<unsigned long long>(_settings.seed),
                static_cast<unsigned long long>(_settings.seed + _attempts - 1), Jobs());
    std::fflush(stdout);
    // If no attempt of this level is accepted, nothing more is queued and the loop ends with the
    // failures counted.
    Queue(0);
    while (!_waiting.empty() || !_running.empty()) {
        while (!_waiting.empty() && static_cast<int>(_running.size()) < Jobs()) {
            Attempt attempt = _waiting.front();
            _waiting.erase(_waiting.begin());
            // Start fills in the pid and the pipe, so the copy is stored only afterwards. An
            // attempt that did not start is already counted by Fail.
            if (Start(attempt)) _running.push_back(attempt);
        }
        // Happens when the last waiting attempts all failed to start: there is no child to wait
        // for.
        if (_running.empty()) continue;
        int status = 0;
        // Takes whichever child ends first, so a long attempt does not hold up the free slots.
        const pid_t pid = waitpid(-1, &status, 0);
        const auto done =
            std::find_if(_running.begin(), _running.end(), [pid](const Attempt& a) { return a.pid == pid; });
        // An interrupted wait gives -1, which matches no attempt, and the loop waits again.
        if (done == _running.end()) continue;
        // Copied because erase invalidates what done points to.
        const Attempt attempt = *done;
        _running.erase(done);
        Finish(attempt, status);
    }
    std::fputs(_table.Format().c_str(), stdout);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    if (_failed > 0) {
        std::printf("balance: %d attempts failed; their files are kept in %s\n", _failed, _folder.c_str());
        return 1;
    }
    std::printf("balance: done in %.0f s\n", seconds);
    std::filesystem::remove_all(_folder);
    return 0;
}

// Names count levels from 1: index 2 with two attempts gives level3-attempt1 and level3-attempt2.
void BalanceRun::Queue(int levelIndex) {
    for (int number = 1; number <= _attempts; ++number) {
        const std::string name =
            "level" + std::to_string(levelIndex + 1) + "-attempt" + std::to_string(number);
        _waiting.push_back({.levelIndex = levelIndex, .number = number, .folder = _folder / name});
    }
}

bool BalanceRun::Start(Attempt& attempt) {
    std::filesystem::create_directories(attempt.folder);
    int fds[2];
    if (pipe(fds) != 0) {
        Fail(attempt, "no pipe for its result");
        return false;
    }
    std::fflush(stdout);  // the child must not print the parent's buffered lines again
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        Fail(attempt, "cannot start a process for it");
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        // Does not return, so the child never reaches the parent's code below.
        PlayInChild(attempt, fds[1]);
    }
    // The child must hold the only write end: if it dies without a result, the read in Finish then
    // sees the end of the pipe instead of blocking.
    close(fds[1]);
    attempt.pid = pid;
    attempt.pipe = fds[0];
    return true;
}

void BalanceRun::PlayInChild(const Attempt& attempt, int resultPipe) const {
    // The game's lines and log go to the attempt's file; the parent prints the results.
    std::FILE* log = std::freopen((attempt.folder / "log.txt").c_str(), "w", stdout);
    // Errors join the same file, so the log.txt that Fail names holds both streams.
    if (log) dup2(fileno(stdout), STDERR_FILENO);
    setenv("HONEY_DATA_DIR", attempt.folder.c_str(), 1);

    AppSettings settings = _settings;
    settings.balance.reset();
    settings.levels = 1;
    // Depends on the attempt's number alone, not the level: with seed 7, attempt 3 plays seed 9 on
    // every level.
    settings.seed = _settings.seed + static_cast<uint64_t>(attempt.number - 1);
    settings.prefsPath = (attempt.folder / "prefs.json").string();
    // The level before this one was won last, so the game opens this level from its start.
    Engine::Preferences::SetFilePath(settings.prefsPath);
    // The first level has no level before it, so its prefs get no progress keys. Index 3 writes 2
    // to both.
    if (attempt.levelIndex > 0) {
        Engine::Preferences::SetInt(Keys::LastSuccessfulLevelIndex, attempt.levelIndex - 1);
        Engine::Preferences::SetInt(Keys::LastSuccessfulVirtualLevelIndex, attempt.levelIndex - 1);
    }
    Engine::Preferences::Save();
    settings.onLevelEnd = [resultPipe](const LevelOutcome& outcome) {
        // Sent as raw bytes, which works because the fork shares the struct's layout; LevelOutcome
        // must therefore stay plain data without pointers.
        Result result{.outcome = outcome};
        if (const auto* locator = LevelServiceLocator::TryGetInstance(); locator && locator->ActiveDatabase())
            result.levelCount = locator->ActiveDatabase()->LevelCount();
        // One write far below PIPE_BUF arrives whole.
        if (write(resultPipe, &result, sizeof result) != static_cast<ssize_t>(sizeof result))
            std::fprintf(stderr, "balance: cannot send the result to the parent process\n");
    };
    const int exitCode = HeadlessGame(std::move(settings)).Run();
    close(resultPipe);
    std::fflush(nullptr);
    std::exit(exitCode);
}

// Runs after the child has ended, so its result already waits in the pipe or will never come. An
// attempt counts only with exit code 0, a whole Result and the expected level.
void BalanceRun::Finish(const Attempt& attempt, int status) {
    Result result;
    const bool received = read(attempt.pipe, &result, sizeof result) == static_cast<ssize_t>(sizeof result);
    close(attempt.pipe);
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!exited || !received) {
        const std::string how = WIFSIGNALED(status)
                                    ? "was killed by signal " + std::to_string(WTERMSIG(status))
                                : !exited ? "exited with " + std::to_string(WEXITSTATUS(status))
                                          : "ended no level";
        Fail(attempt, how);
        return;
    }
    const LevelOutcome& outcome = result.outcome;
    // Outcomes count levels from 1, the attempt's index from 0: index 2 must report level 3.
    if (outcome.level != attempt.levelIndex + 1) {
        Fail(attempt, "played level " + std::to_string(outcome.level) + " instead");
        return;
    }
    std::printf("level %d, attempt %d: %s in %.1f s, coins %d, stings %d, dollars %d/%d\n", outcome.level,
                attempt.number, outcome.won ? "won" : "lost", outcome.seconds, outcome.coins, outcome.stings,
                outcome.dollarsCollected, outcome.dollarsSpawned);
    std::fflush(stdout);
    _table.Add(outcome);
    // Done once, by the first accepted result. With 10 levels and a limit of 3, last is 3 and
    // indices 1 and 2 are queued, since index 0 has been queued by Run.
    if (_levelCount < 0) {
        _levelCount = result.levelCount;
        const int last = std::min(_levelCount, _settings.levels.value_or(_levelCount));
        for (int levelIndex = 1; levelIndex < last; ++levelIndex) Queue(levelIndex);
    }
}

void BalanceRun::Fail(const Attempt& attempt, const std::string& why) {
    ++_failed;
    std::fprintf(stderr, "balance: level %d, attempt %d %s; see %s\n", attempt.levelIndex + 1, attempt.number,
                 why.c_str(), (attempt.folder / "log.txt").c_str());
}

}  // namespace HoneyVac
