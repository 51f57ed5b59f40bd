#pragma once
// Plays the game's sounds on its events; place one in the game scene. While enabled it plays the
// music (the calm loop, and from level lateMusicFrom on, counted from 0, the brighter one: a
// level's load picks it) and listens to the bus: honey captured (the vacuum hum, held while
// captures keep coming, and a soft pop per batch), dollars collected, a sale at the pad, stings, a
// caught bee, food eaten, a teleport, the backpack full, upgrades bought, the win screen's button,
// the win and the death (their jingles lower the music while they play). Without a booted
// GameAudio it does nothing.
//
// Its methods ToggleMusic, ToggleSound and ToggleHaptics are registered, so a settings button in
// the same template can call them from its onClick list (buttons click through a ButtonClickSound).
#include "engine/core/Behaviour.h"
#include "framework/events/Subscriptions.h"
#include "game/audio/GameSound.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::LevelManagement::Events {
class LevelLoadCompletedEvent;
}

namespace Brisklet::Game {

struct ChangedCapacityEvent;
struct ChangedSizeEvent;
struct ChangedSpeedEvent;
struct CollectedBeeEvent;
struct CollectedHoneyEvent;
struct DieStateEvent;
struct DollarCollectedEvent;
struct EatenFoodEvent;
struct FullEvent;
struct NextLevelButtonClickedEvent;
struct PlayerTriggerBeeEvent;
struct SellAreaTriggeredEvent;
struct TeleportedEvent;
struct WinStateEvent;

class GameAudioListener final : public Engine::Behaviour {
public:
    float humHoldTime = 0.3f;    ///< seconds the hum goes on after the latest captured particle
    float popInterval = 0.09f;   ///< seconds between pops: the captures of that time are one batch
    float coinInterval = 0.05f;  ///< least seconds between two coin sounds
    int lateMusicFrom = 6;       ///< virtual level index from which the later levels' loop plays

    /// Registers the fields and the toggle methods with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// Turns the music setting over (stored, applied at once).
    void ToggleMusic();
    /// Turns the sound-effects setting over (stored, applied at once).
    void ToggleSound();
    /// Turns the haptics setting over (stored).
    void ToggleHaptics();

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Plays the pending pop and ends the hum once captures stop.
    void Update() override;

private:
    void OnCollectedHoney(Engine::Object* sender, const CollectedHoneyEvent& e);
    void OnDollarCollected(Engine::Object* sender, const DollarCollectedEvent& e);
    void OnPlayerTriggerBee(Engine::Object* sender, const PlayerTriggerBeeEvent& e);
    void OnSellAreaTriggered(Engine::Object* sender, const SellAreaTriggeredEvent& e);
    void OnCollectedBee(Engine::Object* sender, const CollectedBeeEvent& e);
    void OnEatenFood(Engine::Object* sender, const EatenFoodEvent& e);
    void OnTeleported(Engine::Object* sender, const TeleportedEvent& e);
    void OnFull(Engine::Object* sender, const FullEvent& e);
    void OnChangedCapacity(Engine::Object* sender, const ChangedCapacityEvent& e);
    void OnChangedSize(Engine::Object* sender, const ChangedSizeEvent& e);
    void OnChangedSpeed(Engine::Object* sender, const ChangedSpeedEvent& e);
    void OnNextLevelButtonClicked(Engine::Object* sender, const NextLevelButtonClickedEvent& e);
    void OnWinState(Engine::Object* sender, const WinStateEvent& e);
    void OnDieState(Engine::Object* sender, const DieStateEvent& e);
    void OnLevelLoaded(Engine::Object* sender,
                       const Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent& e);
    static void Play(GameSound sound);
    void PlayJingle(GameSound jingle);

    float _lastCapture = -1.0f;  // unscaled time of the latest captured particle; < 0: none yet
    float _lastPop = -1.0e9f;
    float _lastCoin = -1.0e9f;
    float _duckUntil = -1.0f;  // unscaled time the lowered music comes back; < 0: not lowered
    bool _popPending = false;
    Tavoro::Common::EventBus::Subscriptions<
        &GameAudioListener::OnCollectedHoney, &GameAudioListener::OnDollarCollected,
        &GameAudioListener::OnPlayerTriggerBee, &GameAudioListener::OnSellAreaTriggered,
        &GameAudioListener::OnCollectedBee, &GameAudioListener::OnEatenFood, &GameAudioListener::OnTeleported,
        &GameAudioListener::OnFull, &GameAudioListener::OnChangedCapacity, &GameAudioListener::OnChangedSize,
        &GameAudioListener::OnChangedSpeed, &GameAudioListener::OnNextLevelButtonClicked,
        &GameAudioListener::OnWinState, &GameAudioListener::OnDieState, &GameAudioListener::OnLevelLoaded>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
