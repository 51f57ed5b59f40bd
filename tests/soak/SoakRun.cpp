/*
 * Plays the game headless with the autoplay bot for a set number of levels and then judges the run
 * by its exit code, logged errors, results, level coverage and memory. Run() prepares a folder of
 * its own and an error counter, then calls Play(), which boots a runtime and stays in the game
 * loop. Meanwhile OnLevelEnd(), OnLoad() and Trace() fill the counters, the memory samples and the
 * trail, and Check() reads them once the runtime is gone. PrintStuckScene() looks at live objects,
 * so it has to run before Play() returns. The counters are not reset, so a second Run() on the
 * same object would add to the first.
 */
#include "tests/soak/SoakRun.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "apps/honeyvac/core/AppSettings.h"
#include "apps/honeyvac/core/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/fluid/FluidSolver.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/levels/LevelServiceLocator.h"
#include "game/bees/Bee.h"
#include "game/hazards/HealthBarController.h"
#include "game/player/Player.h"
#include "game/screens/DieCanvas.h"
#include "game/screens/GameCanvas.h"
#include "game/screens/MainCanvas.h"
#include "game/screens/WinCanvas.h"

namespace HoneyVac {

namespace {

using Brisklet::Tavoro::Common::LevelManagement::LevelServiceLocator;
using Brisklet::Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent;

// Counts the error entries of the log and keeps the first few for the report.
class ErrorCount : public Engine::ILogSink {
public:
    // The log is given this object's address, so the destructor must take it out again or the log
    // would write to a dead object. A copy would have an address the log does not know, hence the
    // deleted copies.
    ErrorCount() { Engine::Log::AddSink(this); }
    ~ErrorCount() override { Engine::Log::RemoveSink(this); }
    ErrorCount(const ErrorCount&) = delete;
    ErrorCount& operator=(const ErrorCount&) = delete;

    void Write(Engine::LogLevel level, std::string_view message) override {
        if (level != Engine::LogLevel::Error) return;
        // The count goes on after the texts stop: eight errors give a count of 8 and the first
        // five messages.
        if (++count <= 5) first.emplace_back(message);
    }

    int count = 0;
    std::vector<std::string> first;
};

template <class TMenu>
bool Shown() {
    // A menu that has no instance counts as not shown.
    const TMenu* menu = Brisklet::Tavoro::Common::Menu<TMenu>::Instance();
    return menu && menu->gameObject().activeInHierarchy();
}

std::string Position(Engine::Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    // The first two fields of statm are the total and the resident size in pages. With 4096-byte
    // pages, 5000 resident pages give about 19.5 MiB. If the file cannot be opened, both stay 0.
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int SoakRun::Run() {
    const auto began = std::chrono::steady_clock::now();
    // The process id keeps soak runs going on at the same time apart; a folder left by an earlier
    // process with the same id is emptied first.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("honeyvac-soak-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Must be set before Play(), which builds the path of the prefs file from this variable.
    setenv("HONEY_DATA_DIR", folder.c_str(), 1);
    // Lives longer than the runtime inside Play(), so errors logged during boot and while the
    // runtime shuts down are counted too.
    ErrorCount errors;
    const int exitCode = HeadlessGame::Guarded([&] { return Play(); });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soak: %d levels in %.0f s: %d won, %d lost, %d retries, random mode %s, %d errors\n", _ended,
                seconds, _won, _ended - _won, _retries, _randomMode ? "reached" : "not reached",
                errors.count);
    for (const std::string& message : errors.first) std::printf("soak: error: %s\n", message.c_str());
    const bool passed = Check(exitCode, errors.count);
    std::filesystem::remove_all(folder);
    std::printf("soak: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}

int SoakRun::Play() {
    AppSettings settings;
    settings.headless = true;
    settings.autoplay = true;
    settings.levels = _settings.levels;
    settings.seed = _settings.seed;
    settings.assetsPath = _settings.assetsPath;
    settings.prefsPath = (std::filesystem::path(std::getenv("HONEY_DATA_DIR")) / "prefs.json").string();
    settings.afterFrame = [this] { Trace(); };
    settings.onLevelEnd = [this](const LevelOutcome& outcome) { OnLevelEnd(outcome); };
    Engine::Runtime runtime(HeadlessGame::RuntimeSettingsFor(settings, true));
    // A failed boot returns 1, which Check() reports as an early stop; nothing has been subscribed
    // by then.
    if (!HeadlessGame::Boot(settings, runtime, false)) return 1;

    _subscriptions.Enable();
    const int exitCode = HeadlessGame::Loop(settings, runtime);
    // Done while the runtime is still alive, because the report searches the scene for its
    // objects.
    if (exitCode != 0) PrintStuckScene();
    // Comes before the runtime leaves scope, so no load event reaches this object during shutdown.
    _subscriptions.Disable();
    return exitCode;
}

void SoakRun::Trace() {
    const float now = Engine::Time::time();
    // Adds at most one line per 60 seconds of game time. OnLevelEnd() sets _tracedAt to the time
    // of the end, so after an end at 100 s the first line comes at about 160 s, and a level
    // finished within a minute leaves none.
    if (now - _tracedAt < 60.0f) return;
    _tracedAt = now;
    const auto* player = Engine::GameObject::FindObjectOfType<Brisklet::Game::Player>();
    char line[96];
    std::snprintf(line, sizeof line, "%.0f s after the last end: %s", now - _lastEndAt,
                  player ? Position(player->transform().position()).c_str() : "no character");
    _trail.emplace_back(line);
}

void SoakRun::PrintStuckScene() const {
    // If several screens are active at once, the first in this order is the one reported.
    const char* screen = Shown<Brisklet::Game::WinCanvas>()    ? "win"
                         : Shown<Brisklet::Game::DieCanvas>()  ? "die"
                         : Shown<Brisklet::Game::MainCanvas>() ? "main"
                         : Shown<Brisklet::Game::GameCanvas>() ? "game"
                                                               : "none";
    std::vector<Brisklet::Game::Bee*> bees;
    Engine::GameObject::FindObjectsOfType(bees);
    int honey = 0;
    std::vector<Engine::FluidSolver*> solvers;
    Engine::GameObject::FindObjectsOfType(solvers);
    for (Engine::FluidSolver* solver : solvers) honey += static_cast<int>(solver->Simplices().size());
    const auto* health = Engine::GameObject::FindObjectOfType<Brisklet::Game::HealthBarController>();
    std::printf("soak: stuck after %d levels: screen %s, honey particles left %d, bees %zu, health bar %s\n",
                _ended, screen, honey, bees.size(), health ? (health->isActive ? "alive" : "empty") : "none");
    if (const auto* player = Engine::GameObject::FindObjectOfType<Brisklet::Game::Player>(); player) {
        // The honey nearest to the character on the ground plane, as the bot looks for it.
        const Engine::Vector3 body = player->transform().position();
        // A distance cannot be negative, so -1 marks that nothing has been found yet; the first
        // particle is then taken whatever its distance.
        float best = -1.0f;
        Engine::Vector3 nearest;
        for (Engine::FluidSolver* solver : solvers) {
            const Engine::Fluid::Solver& fluid = solver->Simulation();
            for (int i = 0; i < fluid.ParticleCount(); ++i) {
                const Engine::Vector3 p = fluid.Position(i);
                // Height is ignored: a particle at (3, 5, 4) is 5 m from a character at (0, 1, 0).
                const float d = std::hypot(p.x - body.x, p.z - body.z);
                if (best < 0.0f || d < best) best = d, nearest = p;
            }
        }
        if (best >= 0.0f)
            std::printf("soak:   nearest honey at %s, %.2f m from the character on the ground plane\n",
                        Position(nearest).c_str(), best);
    }
    for (const Brisklet::Game::Bee* bee : bees)
        std::printf("soak:   bee at %s\n", Position(bee->transform().position()).c_str());
    for (const std::string& line : _trail) std::printf("soak:   character %s\n", line.c_str());
}

void SoakRun::OnLevelEnd(const LevelOutcome& outcome) {
    ++_ended;
    _lastEndAt = Engine::Time::time();
    _tracedAt = _lastEndAt;
    // The trail covers only the level being played, so a stuck report shows where the character
    // went since the last end.
    _trail.clear();
    if (outcome.won) ++_won;
    // Level numbers start at 1: the first end of level 3 grows the list to three entries and
    // raises the one at index 2. A level of 0 or less counts in _ended but in no entry.
    if (outcome.level > static_cast<int>(_playedPerLevel.size())) _playedPerLevel.resize(outcome.level);
    if (outcome.level > 0) ++_playedPerLevel[outcome.level - 1];
    // With 25, samples are taken after 25, 50, 75 levels and so on. The setting must not be 0,
    // which would divide by zero here.
    if (_ended % _settings.sampleEvery == 0) {
        _memoryMiB.push_back(ResidentMiB());
        std::printf("soak: memory after %d levels: %.1f MiB\n", _ended, _memoryMiB.back());
        // Shows progress at once even when the output goes to a pipe or a file, where it would
        // otherwise sit in the buffer.
        std::fflush(stdout);
    }
}

void SoakRun::OnLoad(Engine::Object*, const LevelLoadCompletedEvent& e) {
    if (e.IsReload()) ++_retries;
    // The values are copied here because Check() runs after the runtime has ended. If the locator,
    // database or loader is absent, the last known values stay, and _randomMode is never set back
    // once it has been seen.
    if (const auto* locator = LevelServiceLocator::TryGetInstance()) {
        if (locator->ActiveDatabase()) _levelCount = locator->ActiveDatabase()->LevelCount();
        if (locator->ActiveLoader() && locator->ActiveLoader()->IsInRandomLevelMode()) _randomMode = true;
    }
}

bool SoakRun::Check(int exitCode, int errors) const {
    bool passed = true;
    // Notes a reason and carries on, so one run reports all that went wrong instead of only the
    // first failure.
    const auto fail = [&passed](const std::string& why) {
        std::printf("soak: %s\n", why.c_str());
        passed = false;
    };
    if (exitCode != 0) fail("the game stopped early (exit " + std::to_string(exitCode) + ")");
    if (errors > 0) fail(std::to_string(errors) + " errors were logged");
    if (_ended < _settings.levels) fail("only " + std::to_string(_ended) + " levels ended");
    if (_won == 0) fail("no level was won");
    // A quick run is judged only by its exit code, errors, number of levels and at least one win;
    // the checks below need a run long enough to lose, retry and go through all the levels.
    if (_settings.quick) return passed;
    if (_won == _ended) fail("no level was lost");
    if (_retries == 0) fail("no lost level was retried");
    if (!_randomMode) fail("the loader never went on in random order");
    for (int level = 1; level <= _levelCount; ++level) {
        // A level beyond the end of the list never ended, so it counts as played 0 times. Every
        // level of the database must have ended at least twice.
        const int played = level <= static_cast<int>(_playedPerLevel.size()) ? _playedPerLevel[level - 1] : 0;
        if (played < 2)
            fail("level " + std::to_string(level) + " was played " + std::to_string(played) + " times");
    }
    // With two samples the second would also be the last, and the drift would be 0 whatever the
    // memory did.
    if (_memoryMiB.size() < 3) {
        fail("too few memory samples to compare (" + std::to_string(_memoryMiB.size()) +
             "): play at least three times --sample-every levels");
    } else {
        // Measuring from the second sample leaves out the growth of the first stretch of play.
        // From 200 MiB to 210 MiB the drift is 0.05, printed as +5.0%.
        const double second = _memoryMiB[1];
        const double last = _memoryMiB.back();
        const double drift = (last - second) / second;
        std::printf("soak: memory from the second sample to the last: %.1f MiB -> %.1f MiB (%+.1f%%)\n",
                    second, last, drift * 100.0);
        // The absolute value makes a fall beyond the tolerance fail as well as a rise.
        if (std::abs(drift) > MemoryTolerance) fail("the memory is not flat");
    }
    return passed;
}

}  // namespace HoneyVac
