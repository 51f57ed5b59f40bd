/*
 * Turns bus events and the passing of time into calls on the GameAudio instance, which is looked
 * up afresh for each use. Simple handlers play one sound at once, while a honey capture leaves a
 * timestamp and a flag, from which Update makes spaced pops and ends the hum. A win or a death
 * lowers the music until a deadline that Update also watches. These timers share one unscaled
 * clock, and OnDisable undoes whatever Update can then no longer finish.
 */
#include "game/audio/GameAudioListener.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/GameAudio.h"
#include "game/events/ChangedCapacityEvent.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/events/ChangedSpeedEvent.h"
#include "game/events/CollectedBeeEvent.h"
#include "game/events/CollectedHoneyEvent.h"
#include "game/events/DieStateEvent.h"
#include "game/events/DollarCollectedEvent.h"
#include "game/events/EatenFoodEvent.h"
#include "game/events/FullEvent.h"
#include "game/events/NextLevelButtonClickedEvent.h"
#include "game/events/PlayerTriggerBeeEvent.h"
#include "game/events/SellAreaTriggeredEvent.h"
#include "game/events/TeleportedEvent.h"
#include "game/events/WinStateEvent.h"

namespace Brisklet::Game {

void GameAudioListener::RegisterType(Engine::TypeRegistry& registry) {
    // The names are given apart from the member pointers, so renaming a member in C++ leaves its
    // registered name as it was.
    registry.Component<GameAudioListener>("GameAudioListener")
        .Field("humHoldTime", &GameAudioListener::humHoldTime)
        .Field("popInterval", &GameAudioListener::popInterval)
        .Field("coinInterval", &GameAudioListener::coinInterval)
        .Field("lateMusicFrom", &GameAudioListener::lateMusicFrom)
        .Method("ToggleMusic", &GameAudioListener::ToggleMusic)
        .Method("ToggleSound", &GameAudioListener::ToggleSound)
        .Method("ToggleHaptics", &GameAudioListener::ToggleHaptics);
}

void GameAudioListener::ToggleMusic() {
    // The listener keeps no copy of the setting, so a change made elsewhere is what the next
    // toggle turns over.
    AudioSettings::SetMusicOn(!AudioSettings::MusicOn());
}

void GameAudioListener::ToggleSound() {
    AudioSettings::SetSoundOn(!AudioSettings::SoundOn());
}

void GameAudioListener::ToggleHaptics() {
    AudioSettings::SetHapticsOn(!AudioSettings::HapticsOn());
}

void GameAudioListener::Play(GameSound sound) {
    // Without an instance the sound is dropped, not queued for later.
    if (GameAudio* audio = GameAudio::Instance()) audio->Play(sound);
}

void GameAudioListener::OnEnable() {
    _subscriptions.Enable();
    if (GameAudio* audio = GameAudio::Instance()) audio->StartMusic();
}

void GameAudioListener::OnDisable() {
    // Unsubscribing comes first, so no event can start the hum or a jingle again after the stops
    // below.
    _subscriptions.Disable();
    if (GameAudio* audio = GameAudio::Instance()) {
        audio->StopMusic();
        audio->StopHum();
        // A jingle may still be playing, and its deadline is cleared below, so the music is
        // brought back here.
        audio->DuckMusic(false);
    }
    // Cleared even without audio, so that enabling again meets no stale deadline or pop. _lastPop
    // and _lastCoin only space sounds out and can stay.
    _duckUntil = -1.0f;
    _lastCapture = -1.0f;
    _popPending = false;
}

void GameAudioListener::Update() {
    GameAudio* audio = GameAudio::Instance();
    if (!audio) return;
    const float now = Engine::Time::unscaledTime();
    // With popInterval 0.09, a pop at 1.00 and captures at 1.03 and 1.06 give one more pop, in the
    // first frame from 1.09 on.
    if (_popPending && now - _lastPop >= popInterval) {
        audio->Play(GameSound::HoneyPop);
        _lastPop = now;
        _popPending = false;
    }
    // A capture at 5.0 holds the hum up to 5.3 with humHoldTime 0.3; a negative _lastCapture ends
    // it at once.
    if (audio->humPlaying() && (_lastCapture < 0.0f || now - _lastCapture > humHoldTime)) audio->StopHum();
    if (_duckUntil >= 0.0f && now >= _duckUntil) {
        audio->DuckMusic(false);
        _duckUntil = -1.0f;
    }
}

void GameAudioListener::PlayJingle(GameSound jingle) {
    GameAudio* audio = GameAudio::Instance();
    if (!audio) return;
    audio->StopHum();
    audio->DuckMusic(true);
    audio->Play(jingle);
    // The deadline comes from the rendered buffer, so it follows any change to the jingle's notes.
    // A second jingle overwrites it, and the music then returns at that one's end.
    _duckUntil = Engine::Time::unscaledTime() + audio->sounds().Get(jingle).duration();
}

void GameAudioListener::OnLevelLoaded(
    Engine::Object*, const Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent& e) {
    GameAudio* audio = GameAudio::Instance();
    if (!audio) return;
    // With lateMusicFrom 6, index 5 still gets Music and index 6 is the first to get LateMusic.
    audio->StartMusic(e.VirtualLevelIndexAfterLoad() >= lateMusicFrom ? GameSound::LateMusic
                                                                      : GameSound::Music);
}

void GameAudioListener::OnCollectedHoney(Engine::Object*, const CollectedHoneyEvent&) {
    _lastCapture = Engine::Time::unscaledTime();
    // Only a flag is set, so many captures in one frame still make a single pop in Update.
    _popPending = true;
    if (GameAudio* audio = GameAudio::Instance()) audio->StartHum();
}

void GameAudioListener::OnDollarCollected(Engine::Object*, const DollarCollectedEvent&) {
    const float now = Engine::Time::unscaledTime();
    // A coin that comes too soon is dropped and does not move _lastCoin: with 0.05, dollars at
    // 2.00, 2.03 and 2.06 sound at 2.00 and 2.06.
    if (now - _lastCoin < coinInterval) return;
    _lastCoin = now;
    Play(GameSound::Coin);
}

void GameAudioListener::OnPlayerTriggerBee(Engine::Object*, const PlayerTriggerBeeEvent&) {
    Play(GameSound::Sting);
}

// Price 0: an earlier purchase put back on a new level's character, which makes no sound.
void GameAudioListener::OnSellAreaTriggered(Engine::Object*, const SellAreaTriggeredEvent&) {
    Play(GameSound::Sell);
}

void GameAudioListener::OnCollectedBee(Engine::Object*, const CollectedBeeEvent&) {
    Play(GameSound::CatchBee);
}

void GameAudioListener::OnEatenFood(Engine::Object*, const EatenFoodEvent&) {
    Play(GameSound::Eat);
}

void GameAudioListener::OnTeleported(Engine::Object*, const TeleportedEvent&) {
    Play(GameSound::Teleport);
}

void GameAudioListener::OnFull(Engine::Object*, const FullEvent&) {
    Play(GameSound::Full);
}

void GameAudioListener::OnChangedCapacity(Engine::Object*, const ChangedCapacityEvent& e) {
    // Only a price above 0 sounds; the size and speed handlers below keep the same rule.
    if (e.CapacityButtonPrice > 0) Play(GameSound::Upgrade);
}

void GameAudioListener::OnChangedSize(Engine::Object*, const ChangedSizeEvent& e) {
    if (e.SizeButtonPrice > 0) Play(GameSound::Upgrade);
}

void GameAudioListener::OnChangedSpeed(Engine::Object*, const ChangedSpeedEvent& e) {
    if (e.SpeedButtonPrice > 0) Play(GameSound::Upgrade);
}

void GameAudioListener::OnNextLevelButtonClicked(Engine::Object*, const NextLevelButtonClickedEvent&) {
    Play(GameSound::Click);
}

void GameAudioListener::OnWinState(Engine::Object*, const WinStateEvent&) {
    PlayJingle(GameSound::Win);
}

void GameAudioListener::OnDieState(Engine::Object*, const DieStateEvent&) {
    PlayJingle(GameSound::Lose);
}

}  // namespace Brisklet::Game
