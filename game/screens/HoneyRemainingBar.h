#pragma once
// Shows how much of the level's honey is left as the fill of a bar: the honey of the source's particles
// in the pool plus that it has still to pour, over the most it has had, in units (HoneySource), so a new
// particle share leaves the bar where it was. Every particle carries honey, so the bar is empty exactly
// when the win's count is zero. Each frame it follows the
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
