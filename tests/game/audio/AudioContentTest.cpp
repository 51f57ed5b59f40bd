// The audio components as content places them: designer fields by name and a settings button
// wired to the listener's toggle, clicking as it toggles.
#include <algorithm>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTypes.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/AudioTypes.h"
#include "game/audio/GameAudioListener.h"
#include "tests/game/audio/AudioFixture.h"

namespace {

namespace Game = Brisklet::Game;

// Adds content loading to the audio fixture, so that components can come from a template instead
// of being built in code.
class AudioContentTest : public AudioTest::AudioFixture {
protected:
    // The type registrations come before any template is loaded, since content refers to component
    // types by name.
    void SetUp() override {
        AudioFixture::SetUp();
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Engine::RegisterEngineTypes(types);
        Engine::RegisterUiTypes(types);
        Game::RegisterAudioTypes(types);
        ASSERT_TRUE(Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) +
                                                         "/tests/game/audio/fixtures"));
    }
    // Undoes SetUp in reverse: the content is closed before the base class shuts the audio down.
    void TearDown() override {
        Engine::AssetDatabase::Global().Close();
        AudioFixture::TearDown();
    }
};

TEST_F(AudioContentTest, ASettingsButtonTogglesTheMusicAndClicks) {
    Game::GameAudio& audio = Boot();
    auto* prefab = Engine::AssetDatabase::Global().LoadAsset<Engine::Prefab>("Prefabs/SettingsPanel");
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* panel = Engine::Instantiate(*prefab);
    auto* listener = panel->GetComponent<Game::GameAudioListener>();
    ASSERT_NE(listener, nullptr);
    // These three values check that the designer fields in the template reach the component.
    EXPECT_FLOAT_EQ(listener->humHoldTime, 0.5f);
    EXPECT_FLOAT_EQ(listener->popInterval, 0.2f);
    EXPECT_FLOAT_EQ(listener->coinInterval, 0.1f);
    runtime.Step();

    auto* button = panel->transform().GetChild(0)->gameObject().GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    Engine::PointerEventData click;
    button->OnPointerClick(click);
    // One click must change both the stored setting and the mute state of the mixer's music bus.
    EXPECT_FALSE(Game::AudioSettings::MusicOn());
    EXPECT_TRUE(audio.mixer().busMuted(Engine::AudioBus::Music));
    // A second mixer plays nothing but the click sound and serves as the expected output.
    Engine::AudioMixer reference;
    reference.Play(audio.sounds().Get(Game::GameSound::Click));
    const std::vector<float> heard = Render(audio.mixer(), 4), expected = Render(reference, 4);
    // The first block still holds the music's fade; from then on only the click is heard.
    ASSERT_GT(Peak({expected.begin() + AudioTest::Block, expected.end()}), 0.0f);
    // Compares blocks 2 to 4 sample by sample. The peak check before it rules out a match between
    // two silent stretches.
    EXPECT_TRUE(
        std::equal(heard.begin() + AudioTest::Block, heard.end(), expected.begin() + AudioTest::Block));

    // A second click must turn the music back on, which shows that the button toggles and doesn't
    // just switch off.
    button->OnPointerClick(click);
    EXPECT_TRUE(Game::AudioSettings::MusicOn());
}

}  // namespace
