// The game scene's audio listener: each game event plays its sound, captured honey holds the hum
// and pops once per batch, the win and the death end the hum, and a disabled listener is gone.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/events/EventBus.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/ButtonClickSound.h"
#include "game/audio/GameAudioListener.h"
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
#include "tests/game/audio/AudioFixture.h"
#include "tests/support/CountingAllocator.h"

namespace {

namespace Bus = Brisklet::Tavoro::Common::EventBus;
namespace Game = Brisklet::Game;
using Engine::AudioBus;
using Engine::AudioMixer;
using Game::GameAudio;
using Game::GameSound;

// Sends e on the bus of its own event type, with no sender. TEvent is deduced from the argument,
// so the event a test constructs also picks the bus it travels on.
template <class TEvent>
void Emit(const TEvent& e) {
    Bus::EventBus<TEvent>::Emit(nullptr, e);
}

// One captured-honey event; the hum test sends three of them in a frame to form a batch.
void Honey() {
    Emit(Game::CollectedHoneyEvent(100, 1));
}

// Each test starts with booted audio, an enabled listener that has had its first frame, and the
// music already holding one muted voice. Voice counts in the tests therefore start at 1, not 0.
// Sounds are checked by rendering the shared mixer and comparing the samples with those of a
// second mixer that plays the expected buffer alone.
class GameAudioListenerTest : public AudioTest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        Game::AudioSettings::SetMusicOn(false);  // only the effects are heard, to compare them
        audio = &Boot();
        // The audio is booted before the listener exists, and the step below gives the listener
        // its first frame, so the music is running when a test begins.
        listener = Engine::GameObject::Create("Audio")->AddComponent<Game::GameAudioListener>();
        runtime.Step();
    }
    AudioMixer& mixer() { return audio->mixer(); }
    /// The effects heard, with the music muted and stopped voices faded.
    void Silence() {
        // A stopped voice still fades for a moment, so three blocks are rendered and thrown away.
        // Without them the tail of one sound would leak into the exact comparison of the next.
        mixer().StopBus(AudioBus::Effects);
        Render(mixer(), 3);
    }
    // The expected output: the same buffer of the bank as the only voice of a default mixer. The
    // callers compare whole sample vectors for equality, so one more audible voice or a different
    // gain in the tested mixer makes them fail.
    std::vector<float> Alone(GameSound sound, int blocks) {
        AudioMixer reference;
        reference.Play(audio->sounds().Get(sound));
        return Render(reference, blocks);
    }

    GameAudio* audio = nullptr;
    Game::GameAudioListener* listener = nullptr;
};

TEST_F(GameAudioListenerTest, EachGameEventPlaysItsSound) {
    struct EventCase {
        const char* name;
        std::function<void()> emit;
        GameSound sound;
    };
    // Capacity, size and speed share the Upgrade sound, so those three rows show that each event
    // is heard, not that they can be told apart.
    const EventCase cases[] = {
        {"dollar", [] { Emit(Game::DollarCollectedEvent(5)); }, GameSound::Coin},
        {"sting", [] { Emit(Game::PlayerTriggerBeeEvent(1.0f, nullptr, nullptr, nullptr)); },
         GameSound::Sting},
        {"capacity", [] { Emit(Game::ChangedCapacityEvent(10)); }, GameSound::Upgrade},
        {"size", [] { Emit(Game::ChangedSizeEvent(10)); }, GameSound::Upgrade},
        {"speed", [] { Emit(Game::ChangedSpeedEvent(10)); }, GameSound::Upgrade},
        {"next level", [] { Emit(Game::NextLevelButtonClickedEvent()); }, GameSound::Click},
        {"sale", [] { Emit(Game::SellAreaTriggeredEvent()); }, GameSound::Sell},
        {"bee caught", [] { Emit(Game::CollectedBeeEvent(1)); }, GameSound::CatchBee},
        {"food eaten", [] { Emit(Game::EatenFoodEvent(1, 1.0f, 1)); }, GameSound::Eat},
        {"teleport", [] { Emit(Game::TeleportedEvent()); }, GameSound::Teleport},
        {"full", [] { Emit(Game::FullEvent()); }, GameSound::Full},
        {"win", [] { Emit(Game::WinStateEvent()); }, GameSound::Win},
        {"death", [] { Emit(Game::DieStateEvent()); }, GameSound::Lose},
    };
    EXPECT_TRUE(audio->musicPlaying());  // started with the listener, muted by the setting
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        Silence();
        // No runtime step lies between the event and the render, so the listener has to start the
        // sound while it handles the event.
        c.emit();
        EXPECT_EQ(Render(mixer(), 30), Alone(c.sound, 30));
    }
}

TEST_F(GameAudioListenerTest, CapturedHoneyHoldsTheHumAndPopsOncePerBatch) {
    // Sets the pop rate for the count below: 50 frames in one second are 0.02 s each, so an
    // interval of 0.1 s spans five frames, or 15 captures.
    listener->popInterval = 0.1f;
    EXPECT_FALSE(audio->humPlaying());
    int pops = 0, voicesBefore = 1;             // the muted music
    for (int frame = 0; frame < 50; ++frame) {  // one second, three captures a frame
        for (int i = 0; i < 3; ++i) Honey();
        runtime.Step();
        Render(mixer(), 2);
        const int voices = mixer().playingVoices();
        // A new pop shows as a rise in the number of voices. If frame 0 goes from 1 voice to 3,
        // that is 3 - 1 - 1 = 1 pop, because the hum took the other voice. When voices end, the
        // count falls and only the baseline moves.
        if (voices > voicesBefore)
            pops += voices - voicesBefore - (frame == 0);  // the first frame adds the hum
        voicesBefore = voices;
        ASSERT_TRUE(audio->humPlaying()) << frame;
    }
    // One second at 0.1 s a pop gives about ten pops from 150 captures; one more or less is
    // allowed for where the interval falls between frames.
    EXPECT_GE(pops, 9);
    EXPECT_LE(pops, 11);
    // The two steps bracket the hold time: the hum is still there 0.2 s after the last capture and
    // gone after 0.4 s.
    runtime.StepSeconds(0.2f);
    EXPECT_TRUE(audio->humPlaying());  // within humHoldTime of the last capture
    runtime.StepSeconds(0.2f);
    EXPECT_FALSE(audio->humPlaying());
    Render(mixer(), 10);  // the last pop and the hum's fade
    // The voice that remains is the music. Muting silences it without ending it, so it still
    // counts as playing while the peak below is exactly zero.
    EXPECT_EQ(mixer().playingVoices(), 1);
    EXPECT_EQ(Peak(Render(mixer(), 4)), 0.0f);
}

TEST_F(GameAudioListenerTest, WinAndDeathEndTheHumAndLowerTheMusicUnderTheirJingle) {
    // Read before any jingle, as the level the music must return to after each one.
    const float musicGain = mixer().busGain(AudioBus::Music);
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list needs a single one.
    for (auto end : {+[] { Emit(Game::WinStateEvent()); }, +[] { Emit(Game::DieStateEvent()); }}) {
        Honey();
        runtime.Step();
        ASSERT_TRUE(audio->humPlaying());
        end();
        // Checked without a step in between: the hum ends and the music is lowered inside the
        // event itself.
        EXPECT_FALSE(audio->humPlaying());
        EXPECT_TRUE(audio->musicDucked());
        EXPECT_LT(mixer().busGain(AudioBus::Music), musicGain);
        runtime.StepSeconds(0.5f);
        EXPECT_TRUE(audio->musicDucked());  // both jingles last longer
        // Two seconds after the event the jingle is over and the gain is back, so the second pass
        // starts from the same state as the first.
        runtime.StepSeconds(1.5f);
        EXPECT_FALSE(audio->musicDucked());
        EXPECT_FLOAT_EQ(mixer().busGain(AudioBus::Music), musicGain);
    }
    Emit(Game::WinStateEvent());
    // The win has just lowered the music, and disabling the listener has to lift that at once
    // instead of waiting for the jingle to end.
    listener->SetEnabled(false);
    EXPECT_FALSE(audio->musicDucked());
}

TEST_F(GameAudioListenerTest, ALevelLoadPicksTheMusicForItsPlaceInTheRun) {
    using Brisklet::Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent;
    ASSERT_TRUE(audio->musicPlaying());
    EXPECT_EQ(audio->musicTheme(), GameSound::Music);
    // The threshold is inclusive: one level below lateMusicFrom keeps the first theme and
    // lateMusicFrom itself has the late one. The final 0 follows a late level, so it also shows
    // the theme changing back.
    for (auto [level, theme] :
         {std::pair{listener->lateMusicFrom - 1, GameSound::Music},
          std::pair{listener->lateMusicFrom, GameSound::LateMusic},
          std::pair{listener->lateMusicFrom + 5, GameSound::LateMusic}, std::pair{0, GameSound::Music}}) {
        SCOPED_TRACE(level);
        Emit(LevelLoadCompletedEvent(0, 0, false, 0, level));
        EXPECT_TRUE(audio->musicPlaying());
        EXPECT_EQ(audio->musicTheme(), theme);
    }
}

TEST_F(GameAudioListenerTest, CoinsCloserThanTheIntervalSoundOnce) {
    Silence();
    // Four coins with no time between them must give exactly the samples of one; a second voice
    // would add to the first and break the equality.
    for (int i = 0; i < 4; ++i) Emit(Game::DollarCollectedEvent(5));
    EXPECT_EQ(Render(mixer(), 30), Alone(GameSound::Coin, 30));
    // Long enough for the interval to pass, so the next coin has to be audible within two blocks.
    runtime.StepSeconds(0.1f);
    Emit(Game::DollarCollectedEvent(5));
    EXPECT_GT(Peak(Render(mixer(), 2)), 0.05f);
}

TEST_F(GameAudioListenerTest, EventsAllocateNothingOnTheWayToTheMixer) {
    // Must come before the counter is created, or the memory for sound buffers made during the
    // loop could be counted as allocations of the events.
    Game::GameAudio::Instance()->sounds().MakeAll();  // the bank is made in the background from boot
    HoneyTest::AllocationCounter counter;
    for (int i = 0; i < 20; ++i) {
        Honey();
        Emit(Game::DollarCollectedEvent(5));
        Emit(Game::PlayerTriggerBeeEvent(1.0f, nullptr, nullptr, nullptr));
        Emit(Game::ChangedSpeedEvent(10));
    }
    EXPECT_EQ(counter.count(), 0u);
}

TEST_F(GameAudioListenerTest, TogglesStoreAndApplyTheSettings) {
    listener->ToggleSound();
    EXPECT_FALSE(Game::AudioSettings::SoundOn());
    EXPECT_TRUE(mixer().busMuted(AudioBus::Effects));
    // SetUp turned the music off, so this toggle switches it on, while the sound and haptics
    // toggles start from on.
    listener->ToggleMusic();
    EXPECT_TRUE(Game::AudioSettings::MusicOn());
    EXPECT_FALSE(mixer().busMuted(AudioBus::Music));
    listener->ToggleHaptics();
    EXPECT_FALSE(Game::AudioSettings::HapticsOn());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Engine::Preferences::GetInt("Settings.Haptics", -1), 0);
    listener->ToggleSound();
    EXPECT_TRUE(Game::AudioSettings::SoundOn());
    EXPECT_FALSE(mixer().busMuted(AudioBus::Effects));
}

TEST_F(GameAudioListenerTest, DisablingStopsTheLoopsAndRemovesEveryListener) {
    // Starts the hum, so that disabling has two loops to stop, the hum and the music.
    Honey();
    runtime.Step();
    // The count before disabling shows that the zeros below come from removing a listener and not
    // from one that was never added.
    EXPECT_EQ(Bus::EventBus<Game::DollarCollectedEvent>::ListenerCount(), 1);
    listener->SetEnabled(false);
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_FALSE(audio->humPlaying());
    EXPECT_EQ(Bus::EventBus<Game::DollarCollectedEvent>::ListenerCount(), 0);
    EXPECT_EQ(Bus::EventBus<Game::CollectedHoneyEvent>::ListenerCount(), 0);
    EXPECT_EQ(Bus::EventBus<Game::DieStateEvent>::ListenerCount(), 0);
    // Gives the stopped loops time to fade; only then does the voice count reach zero, this time
    // with the music gone too.
    Render(mixer(), 10);
    EXPECT_EQ(mixer().playingVoices(), 0);
}

TEST_F(GameAudioListenerTest, WithoutBootedAudioEventsAreHarmless) {
    // The listener stays enabled and subscribed while the audio goes away, so every handler
    // reached below runs without a GameAudio instance.
    GameAudio::Shutdown();
    Honey();
    Emit(Game::DollarCollectedEvent(5));
    Emit(Game::WinStateEvent());
    runtime.StepFrames(3);
    Engine::GameObject* object = Engine::GameObject::Create("Button");
    Engine::Button* button = object->AddComponent<Engine::Button>();
    object->AddComponent<Game::ButtonClickSound>();
    button->onClick.Invoke();
    // The setting is still stored when there is no mixer to apply it to.
    listener->ToggleSound();
    EXPECT_FALSE(Game::AudioSettings::SoundOn());
    // None of the calls above may boot the audio again behind the test's back.
    EXPECT_EQ(GameAudio::Instance(), nullptr);
}

TEST_F(GameAudioListenerTest, AButtonWithAClickSoundClicks) {
    Engine::GameObject* object = Engine::GameObject::Create("Button");
    Engine::Button* button = object->AddComponent<Engine::Button>();
    object->AddComponent<Game::ButtonClickSound>();
    Silence();
    button->onClick.Invoke();
    EXPECT_EQ(Render(mixer(), 10), Alone(GameSound::Click, 10));
    // The button outlives the click sound's enabled state, so the component has to take its
    // callback off onClick when it is disabled.
    object->GetComponent<Game::ButtonClickSound>()->SetEnabled(false);
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

}  // namespace
