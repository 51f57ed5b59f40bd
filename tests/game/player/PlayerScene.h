#pragma once
// The character template in the navigation test level (a floor and stairs up to a platform whose
// navigation area 3 is the safe zone), with every type it names registered.
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiTypes.h"
#include "game/player/Player.h"
#include "game/player/PlayerTypes.h"
#include "game/vacuum/ParticleKiller.h"
#include "game/vacuum/VacuumTypes.h"
#include "tests/engine/navigation/NavigationLevel.h"
#include "tests/game/GameplayFixture.h"

namespace PlayerTest {

/// Registers every type the character template names.
inline void RegisterCharacterTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterPhysicsTypes(registry);
    Engine::RegisterNavigationTypes(registry);
    Engine::RegisterGraphicsTypes(registry);
    Engine::RegisterAnimationTypes(registry);
    Engine::RegisterUiTypes(registry);
    Brisklet::Game::RegisterVacuumTypes(registry);
    Brisklet::Game::RegisterPlayerTypes(registry);
}

class PlayerScene : public GameplayTest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        RegisterCharacterTypes(registry());
        NavigationTest::MakeLevel("Level")->Build();  // at once: the mesh is there from the first frame
    }

    /// The character at position, tween durations set, awake and enabled.
    Brisklet::Game::Player* MakePlayer(Engine::Vector3 position) {
        Engine::GameObject* go = Spawn("Prefabs/Player");
        go->transform().SetPosition(position);
        player = go->GetComponent<Brisklet::Game::Player>();
        player->fatTweenSettings.Duration = 0.5f;
        player->fitTweenSettings.Duration = 0.5f;
        go->SetActive(true);
        stick = player->joystick.get();
        vacuum = go->GetComponentInChildren<ParticleKiller>();
        return player;
    }

    Engine::Vector3 Position() const { return player->transform().position(); }
    float Fatness() const { return player->playerSkinnedMeshRenderer->GetBlendShapeWeight(1); }
    float Mouth() const { return player->playerSkinnedMeshRenderer->GetBlendShapeWeight(0); }

    Brisklet::Game::Player* player = nullptr;
    Engine::Joystick* stick = nullptr;
    ParticleKiller* vacuum = nullptr;
};

}  // namespace PlayerTest
