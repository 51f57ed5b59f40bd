// Levels of the whole mix: each sound over the music and a burst of coins stay under -0.3 dBFS,
// where the same burst without the limiter would clip.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/events/EventBus.h"
#include "game/audio/GameAudioListener.h"
#include "game/events/DollarCollectedEvent.h"
#include "tests/game/audio/AudioFixture.h"

namespace {

namespace Game = Brisklet::Game;
using Game::GameSound;

const float Ceiling = std::pow(10.0f, -0.3f / 20.0f);

class MixLevelsTest : public AudioTest::AudioFixture {};

// Ten coins 0.05 s apart through the listener, over the music; the left channel of 2 s.
std::vector<float> CoinBurst(Game::GameAudio& audio, Engine::Runtime& runtime) {
    std::vector<float> heard;
    const int blocksPerStep = static_cast<int>(0.05f * AudioTest::Rate / AudioTest::Block) + 1;
    for (int i = 0; i < 10; ++i) {
        Brisklet::Tavoro::Common::EventBus::EventBus<Game::DollarCollectedEvent>::Emit(
            nullptr, Game::DollarCollectedEvent(5));
        runtime.StepSeconds(0.05f);
        const std::vector<float> block =
            AudioTest::RenderLeftFrames(audio.mixer(), blocksPerStep * AudioTest::Block);
        heard.insert(heard.end(), block.begin(), block.end());
    }
    const std::vector<float> tail = AudioTest::RenderLeft(audio.mixer(), 1.0f);
    heard.insert(heard.end(), tail.begin(), tail.end());
    return heard;
}

TEST_F(MixLevelsTest, ACoinBurstOverTheMusicStaysUnderTheCeilingWhereItClipsWithoutTheLimiter) {
    for (bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited" : "unlimited");
        Game::GameAudioSettings settings{.openDevice = false};
        if (!limited) settings.mixer.limiter.ceiling = 1.0f;
        Game::GameAudio& audio = Game::GameAudio::Boot(settings);
        Engine::GameObject::Create("Audio")->AddComponent<Game::GameAudioListener>();  // starts the music
        runtime.Step();
        Render(audio.mixer(), 20);  // into the music
        const float peak = Peak(CoinBurst(audio, runtime));
        if (limited)
            EXPECT_LE(peak, Ceiling);
        else
            EXPECT_GE(peak, 0.99f);  // the burst is loud enough to show the fault
        Game::GameAudio::Shutdown();
    }
}

TEST_F(MixLevelsTest, ACoinBurstOverTheLateLevelsMusicStaysUnderTheCeiling) {
    Game::GameAudio& audio = Game::GameAudio::Boot({.openDevice = false});
    Engine::GameObject::Create("Audio")->AddComponent<Game::GameAudioListener>();
    runtime.Step();
    audio.StartMusic(GameSound::LateMusic);
    Render(audio.mixer(), 20);
    EXPECT_LE(Peak(CoinBurst(audio, runtime)), Ceiling);
    Game::GameAudio::Shutdown();
}

TEST_F(MixLevelsTest, EverySoundOverEitherMusicStaysUnderTheCeiling) {
    Game::GameAudio& audio = Boot();
    for (GameSound theme : {GameSound::Music, GameSound::LateMusic})
        for (int i = 0; i < Game::GameSoundCount; ++i) {
            const auto sound = static_cast<GameSound>(i);
            if (sound == GameSound::Music || sound == GameSound::LateMusic) continue;
            SCOPED_TRACE(std::to_string(static_cast<int>(theme)) + " under " + std::to_string(i));
            audio.StartMusic(theme);
            Render(audio.mixer(), 10);
            audio.mixer().Play(audio.sounds().Get(sound));
            audio.Play(sound);  // twice at once, as two quick events would
            const float peak = Peak(Render(audio.mixer(), 120));
            EXPECT_GT(peak, 0.1f);
            EXPECT_LE(peak, Ceiling);
            audio.mixer().StopBus(Engine::AudioBus::Effects);
            audio.StopMusic();
            Render(audio.mixer(), 4);
        }
}

}  // namespace
