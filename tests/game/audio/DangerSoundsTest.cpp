// The danger sounds: the buzz swells as the nearest chasing bee closes in and stops when none
// chases; a low health bar repeats the heartbeat, a full or dead one does not.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/events/EventBus.h"
#include "game/audio/AudioSettings.h"
#include "game/audio/DangerSounds.h"
#include "game/bees/Bee.h"
#include "game/events/SpawnBeeEvent.h"
#include "game/hazards/HealthBarController.h"
#include "tests/game/audio/AudioFixture.h"

namespace {

namespace Game = Brisklet::Game;
using Engine::GameObject;
using Engine::Vector3;

class DangerSoundsTest : public AudioTest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        Game::AudioSettings::SetMusicOn(false);  // only the danger sounds are heard
        audio = &Boot();
        danger = GameObject::Create("Audio")->AddComponent<Game::DangerSounds>();
        player = &GameObject::Create("Player")->transform();
    }
    Game::Bee* ChasingBee(Vector3 at) {
        GameObject* object = GameObject::Create("Bee");
        object->transform().SetPosition(at);
        Game::Bee* bee = object->AddComponent<Game::Bee>();
        Brisklet::Tavoro::Common::EventBus::EventBus<Game::SpawnBeeEvent>::Emit(
            nullptr, Game::SpawnBeeEvent(object, player));
        return bee;
    }
    float Heard(int blocks) { return AudioTest::Peak(Render(audio->mixer(), blocks)); }

    Game::GameAudio* audio = nullptr;
    Game::DangerSounds* danger = nullptr;
    Engine::Transform* player = nullptr;
};

TEST_F(DangerSoundsTest, BuzzSwellsAsTheNearestChasingBeeClosesInAndStopsWithoutOne) {
    runtime.Step();
    EXPECT_EQ(danger->currentBuzzGain(), 0.0f);
    Game::Bee* bee = ChasingBee({12.0f, 0.0f, 0.0f});  // beyond the range
    runtime.Step();
    EXPECT_EQ(danger->currentBuzzGain(), 0.0f);
    EXPECT_EQ(Heard(4), 0.0f);
    float last = 0.0f;
    for (float x : {6.0f, 3.0f, 1.0f}) {
        SCOPED_TRACE(x);
        bee->transform().SetPosition({x, 0.0f, 0.0f});
        runtime.Step();
        EXPECT_GT(danger->currentBuzzGain(), last);
        last = danger->currentBuzzGain();
    }
    EXPECT_GT(last, 0.5f);
    EXPECT_GT(Heard(10), 0.1f);
    ChasingBee({0.0f, 0.0f, 8.0f});  // a farther second bee leaves the nearest one's buzz alone
    runtime.Step();
    EXPECT_FLOAT_EQ(danger->currentBuzzGain(), last);
    GameObject::DestroyImmediate(&bee->gameObject());
    runtime.Step();
    EXPECT_GT(danger->currentBuzzGain(), 0.0f);
    EXPECT_LT(danger->currentBuzzGain(), last);
    player->SetPosition({0.0f, 0.0f, -20.0f});
    runtime.Step();
    EXPECT_EQ(danger->currentBuzzGain(), 0.0f);
    Render(audio->mixer(), 4);  // the stop fade
    EXPECT_EQ(Heard(4), 0.0f);
}

TEST_F(DangerSoundsTest, HeartbeatRepeatsWhileHealthIsLowOnly) {
    GameObject* object = GameObject::Create("Health");
    auto* health = object->AddComponent<Game::HealthBarController>();
    auto* bar = object->AddComponent<Engine::Image>();
    health->cooldown = bar;
    health->coolingDown = false;  // holds the fill where the test sets it
    struct Case {
        const char* name;
        float fill;
        bool alive;
        bool heard;
    };
    for (const Case& c :
         {Case{"full", 1.0f, true, false}, Case{"low", 0.5f, true, true}, Case{"dead", 0.5f, false, false}}) {
        SCOPED_TRACE(c.name);
        bar->SetFillAmount(c.fill);
        health->isActive = c.alive;
        runtime.StepSeconds(danger->heartbeatInterval);
        EXPECT_EQ(Heard(60) > 0.05f, c.heard);
    }
    // While low it comes back after each interval, not every frame.
    bar->SetFillAmount(0.5f);
    health->isActive = true;
    runtime.StepSeconds(danger->heartbeatInterval + 0.05f);
    Render(audio->mixer(), 60);  // the heartbeat of this interval, to its end
    runtime.StepSeconds(0.2f);
    EXPECT_EQ(Heard(10), 0.0f);
    runtime.StepSeconds(danger->heartbeatInterval);
    EXPECT_GT(Heard(20), 0.05f);
}

}  // namespace
