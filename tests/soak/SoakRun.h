#pragma once
// The soak: the headless game plays many levels in a row with the autoplay bot in one process, and
// shows that nothing wears out. The bot loses some of the harder levels and retries them; once all
// levels are won the loader goes on in random order. Every sampleEvery levels it prints the resident
// memory; it fails on a stuck bot, an error in the log, a run without wins, losses, retries or random
// mode, a level played fewer than twice, or the last memory sample more than 10% away from the
// second (the first one still grows with caches that fill once). Leaks are the sanitizer build's
// part: its leak check runs at exit. A quick soak (a few levels) checks only that its levels end,
// some of them won, with no error logged.
//
//   SoakRun soak({.levels = 300});
//   return soak.Run();   // 0 when all checks pass
#include <cstdint>
#include <string>
#include <vector>

#include "apps/honeyvac/core/ContentFolder.h"
#include "apps/honeyvac/core/LevelOutcome.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class Object;
}
namespace Brisklet::Tavoro::Common::LevelManagement::Events {
class LevelLoadCompletedEvent;
}

namespace HoneyVac {

struct SoakSettings {
    int levels = 300;                                 ///< levels to end, won or lost
    int sampleEvery = 25;                             ///< levels between two memory samples
    uint64_t seed = 1;                                ///< seeds the engine's random source
    std::string assetsPath = DefaultContentFolder();  ///< the content folder
    bool quick = false;  ///< a few levels: no loss, retry, random-order, per-level or memory checks
};

class SoakRun {
public:
    /// Memory samples may drift this far from the second one.
    static constexpr double MemoryTolerance = 0.10;

    explicit SoakRun(SoakSettings settings) : _settings(std::move(settings)) {}

    /// Plays the levels in a fresh data folder and checks the run; 0 when every check passes.
    int Run();

private:
    int Play();
    void OnLevelEnd(const LevelOutcome& outcome);
    void OnLoad(Engine::Object* sender,
                const Brisklet::Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent& e);
    /// Notes where the character is once a minute of game time since the last level end.
    void Trace();
    /// Prints what the scene shows when the bot got stuck, and the character's trail since the last end.
    void PrintStuckScene() const;
    /// Prints what failed, one line each; true when nothing did.
    bool Check(int exitCode, int errors) const;

    SoakSettings _settings;
    int _ended = 0;
    int _won = 0;
    int _retries = 0;
    bool _randomMode = false;
    int _levelCount = 0;
    std::vector<int> _playedPerLevel;
    std::vector<double> _memoryMiB;
    float _lastEndAt = 0.0f;
    float _tracedAt = 0.0f;
    std::vector<std::string> _trail;
    Brisklet::Tavoro::Common::EventBus::Subscriptions<&SoakRun::OnLoad> _subscriptions{this};
};

}  // namespace HoneyVac
