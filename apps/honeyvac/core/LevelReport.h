#pragma once
// Prints one line per level that ends, as it ends, and counts them:
//   level 3: won in 48.2 s, coins 120, dollars 14/14
//   level 4: lost in 20.5 s, coins 60, dollars 6/6
// The time runs from the start of play (the first tap) to the win or the death; the coins are the
// balance at that moment; the dollars are those collected of those the sell area spawned meanwhile.
// Each outcome, with the level's stings, also goes to an optional listener.
#include <cstdio>
#include <functional>

#include "apps/honeyvac/core/LevelOutcome.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class Object;
}
namespace Brisklet::Tavoro::Common {
struct LevelStartEvent;
}
namespace Brisklet::Game {
struct DieStateEvent;
struct DollarCollectedEvent;
struct DollarSpawnedEvent;
struct PlayerTriggerBeeEvent;
struct WinStateEvent;
}  // namespace Brisklet::Game

namespace HoneyVac {

class LevelReport {
public:
    using Listener = std::function<void(const LevelOutcome&)>;

    /// Starts listening on the game's buses; the lines go to out (none when null) and each outcome to
    /// onEnd. Without a configured bus (content without a module registry) it hears nothing.
    explicit LevelReport(std::FILE* out = stdout, Listener onEnd = {});
    ~LevelReport();
    LevelReport(const LevelReport&) = delete;
    LevelReport& operator=(const LevelReport&) = delete;

    /// Levels won or lost so far.
    int EndedLevels() const { return _ended; }
    /// Of those, the levels won.
    int WonLevels() const { return _won; }
    /// Game seconds since play of the current level started (0 before any start).
    float PlaySeconds() const;

private:
    void OnLevelStart(Engine::Object* sender, const Brisklet::Tavoro::Common::LevelStartEvent& e);
    void OnWin(Engine::Object* sender, const Brisklet::Game::WinStateEvent& e);
    void OnDie(Engine::Object* sender, const Brisklet::Game::DieStateEvent& e);
    void OnSting(Engine::Object* sender, const Brisklet::Game::PlayerTriggerBeeEvent& e);
    void OnDollarSpawned(Engine::Object* sender, const Brisklet::Game::DollarSpawnedEvent& e);
    void OnDollarCollected(Engine::Object* sender, const Brisklet::Game::DollarCollectedEvent& e);
    void End(bool won);

    std::FILE* _out;
    Listener _onEnd;
    int _levelNumber = 0;
    int _stings = 0;
    int _dollarsSpawned = 0;
    int _dollarsCollected = 0;
    float _startedAt = 0.0f;
    bool _playing = false;
    int _ended = 0;
    int _won = 0;
    Brisklet::Tavoro::Common::EventBus::Subscriptions<
        &LevelReport::OnLevelStart, &LevelReport::OnWin, &LevelReport::OnDie, &LevelReport::OnSting,
        &LevelReport::OnDollarSpawned, &LevelReport::OnDollarCollected>
        _subscriptions{this};
};

}  // namespace HoneyVac
