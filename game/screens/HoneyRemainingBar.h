#pragma once
// Shows how much of the level's honey is left as the fill of a bar: the honey source's particles in
// the pool plus those it has still to pour, over the most it has had. It reads the same count that
// decides the win, so the bar is empty exactly when the level is won. Each frame it follows the
// level's source (the scene's fluid emitter, one per level); with no source the bar is empty.
//
//   { "type": "HoneyRemainingBar", "fillImage": { "ref": "#honeyFill/Image" } }
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class FluidEmitter;
class Image;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class HoneyRemainingBar final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> fillImage;  ///< the filled image that shows the share left (designer-set)

    /// Registers the field with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    /// The level's source, looked up again when the last one is gone.
    Engine::FluidEmitter* Source();

    Engine::Ref<Engine::FluidEmitter> _source;
    int _total = 0;  ///< the most honey the followed source has had
};

}  // namespace Brisklet::Game
