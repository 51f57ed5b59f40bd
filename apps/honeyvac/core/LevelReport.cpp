/*
 * Turns the game's bus events into one record per ended level. A level start resets the counters
 * and the clock, the sting and dollar events count up while play lasts, and the first win or death
 * passes through End, which prints the line and calls the listener. _playing gates all of this, so
 * whatever arrives between an end and the next start changes nothing.
 */
#include "apps/honeyvac/core/LevelReport.h"

#include <utility>

#include "engine/core/Time.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/events/LevelStartEvent.h"
#include "game/events/DieStateEvent.h"
#include "game/events/DollarCollectedEvent.h"
#include "game/events/DollarSpawnedEvent.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/events/WinStateEvent.h"
#include "game/prefs/PrefsEntries.h"

namespace HoneyVac {

LevelReport::LevelReport(std::FILE* out, Listener onEnd) : _out(out), _onEnd(std::move(onEnd)) {
    // Checked only here, so the config module has to be up before the report is constructed; one
    // that appears later does not switch the subscriptions on.
    if (Brisklet::Tavoro::Common::EventBus::EventBusConfigModule::TryGetInstance()) _subscriptions.Enable();
}

LevelReport::~LevelReport() {
    _subscriptions.Disable();
}

float LevelReport::PlaySeconds() const {
    // Reads 0 between levels too, because End clears _playing.
    return _playing ? Engine::Time::time() - _startedAt : 0.0f;
}

void LevelReport::OnLevelStart(Engine::Object*, const Brisklet::Tavoro::Common::LevelStartEvent& e) {
    _levelNumber = e.LevelIndex + 1;
    _startedAt = Engine::Time::time();
    _playing = true;
    _stings = 0;
    _dollarsSpawned = 0;
    _dollarsCollected = 0;
}

void LevelReport::OnWin(Engine::Object*, const Brisklet::Game::WinStateEvent&) {
    if (!_playing) return;  // a level announces its win more than once; the first one counts
    // Counted before End, so the listener already sees this win in WonLevels.
    ++_won;
    End(true);
}

void LevelReport::OnDie(Engine::Object*, const Brisklet::Game::DieStateEvent&) {
    if (_playing) End(false);
}

void LevelReport::OnSting(Engine::Object*, const Brisklet::Game::PlayerTriggerBeeEvent&) {
    if (_playing) ++_stings;
}

void LevelReport::OnDollarSpawned(Engine::Object*, const Brisklet::Game::DollarSpawnedEvent&) {
    if (_playing) ++_dollarsSpawned;
}

void LevelReport::OnDollarCollected(Engine::Object*, const Brisklet::Game::DollarCollectedEvent&) {
    if (_playing) ++_dollarsCollected;
}

void LevelReport::End(bool won) {
    // Filled in while _playing is still true, since PlaySeconds would otherwise give 0.
    const LevelOutcome outcome{.level = _levelNumber,
                               .won = won,
                               .seconds = PlaySeconds(),
                               .coins = static_cast<int>(Brisklet::Game::PrefsEntries::Coin.Value()),
                               .stings = _stings,
                               .dollarsSpawned = _dollarsSpawned,
                               .dollarsCollected = _dollarsCollected};
    if (_out) {
        std::fprintf(_out, "level %d: %s in %.1f s, coins %d, dollars %d/%d\n", outcome.level,
                     won ? "won" : "lost", outcome.seconds, outcome.coins, outcome.dollarsCollected,
                     outcome.dollarsSpawned);
        std::fflush(_out);
    }
    _playing = false;
    ++_ended;
    // Called last, when the ended count and _playing are already up to date for a listener that
    // queries the report.
    if (_onEnd) _onEnd(outcome);
}

}  // namespace HoneyVac
