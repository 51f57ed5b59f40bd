#pragma once
// Put beside a Button: every accepted click of that button plays the click sound. The game has
// no bus event for button presses in general, so each button that should click carries one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class ButtonClickSound final : public Engine::Behaviour {
public:
    /// Registers the type with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> _button;  // the button it listens to while enabled
};

}  // namespace Brisklet::Game
