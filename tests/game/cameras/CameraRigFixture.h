#pragma once
// The game's real cameras template over the real content, following a bare character object, with a
// camera brain blending as the game scene's does: the scene for tests of what the player sees.
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/cameras/CameraFollowTarget.h"
#include "game/cameras/GameCameraTypes.h"
#include "game/cameras/OpeningFraming.h"
#include "game/events/CameraChangedEvent.h"
#include "tests/game/GameplayFixture.h"

namespace CameraTest {

class CameraRigFixture : public GameplayTest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        Engine::AssetDatabase::Global().Close();
        ASSERT_TRUE(Engine::AssetDatabase::Global().Open(std::string(HONEY_SOURCE_DIR) + "/assets"));
        Engine::RegisterCameraTypes(registry());
        Brisklet::Game::RegisterGameCameraTypes(registry());
        hero = &Engine::GameObject::Create("Hero")->transform();
        hero->SetPosition(Start);
        brain = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::CameraBrain>();
        brain->defaultBlend = 1.0f;  // as the game scene sets it
        Engine::GameObject* cameras = Spawn("Prefabs/Cameras");
        ASSERT_NE(cameras, nullptr);
        follow = cameras->GetComponentInChildren<Brisklet::Game::CameraFollowTarget>();
        ASSERT_NE(follow, nullptr);
        follow->target = hero;  // what the level base's override sets
        play = cameras->transform().Find("Play")->gameObject().GetComponent<Engine::VirtualCamera>();
        opening =
            cameras->transform().Find("Opening")->gameObject().GetComponent<Brisklet::Game::OpeningFraming>();
        ASSERT_NE(opening, nullptr);
    }

    /// The first touch, then the switch's wait and the blend to the play camera.
    void SwitchToPlay() {
        runtime.StepFrames(3);
        GameplayTest::Bus::EventBus<Brisklet::Game::CameraChangedEvent>::Emit(nullptr, {});
        runtime.StepSeconds(2.2f);
    }

    static constexpr Engine::Vector3 Start{0, 0, -5};  // where the level base puts the character
    Engine::Transform* hero = nullptr;
    Engine::CameraBrain* brain = nullptr;
    Brisklet::Game::CameraFollowTarget* follow = nullptr;
    Engine::VirtualCamera* play = nullptr;
    Brisklet::Game::OpeningFraming* opening = nullptr;
};

}  // namespace CameraTest
