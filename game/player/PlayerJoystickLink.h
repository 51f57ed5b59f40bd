#pragma once
// Hands the game scene's on-screen joystick to the Player on the same object. A level template cannot
// reference objects of the scene it is instantiated into, so the character finds the stick when it
// wakes: the first Joystick among the loaded scenes, hidden ones included (the main screen keeps the
// stick hidden until the first touch).
//
//   { "type": "Player", ... }, { "type": "PlayerJoystickLink" }
#include "engine/core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class PlayerJoystickLink : public Engine::Behaviour {
public:
    /// Registers the component (no fields).
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
};

}  // namespace Brisklet::Game
