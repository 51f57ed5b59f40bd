/*
 * Polls the emitter every frame and shows its honey left as a share of a running maximum, so no
 * starting amount has to be set. The cached emitter and that maximum belong together.
 */
#include "game/screens/HoneyRemainingBar.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/ui/Image.h"
#include "game/vacuum/HoneySource.h"

namespace Brisklet::Game {

void HoneyRemainingBar::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<HoneyRemainingBar>("HoneyRemainingBar")
        .Inherit<Engine::Behaviour>()
        .Field("fillImage", &HoneyRemainingBar::fillImage);
}

Engine::FluidEmitter* HoneyRemainingBar::Source() {
    if (Engine::FluidEmitter* source = _source.get()) return source;
    // Without this reset, a new source of 300 units after one of 500 would start at 0.6.
    _total = 0;
    Engine::FluidEmitter* found = Engine::GameObject::FindObjectOfType<Engine::FluidEmitter>();
    _source = found;
    return found;
}

void HoneyRemainingBar::Update() {
    Engine::Image* image = fillImage.get();
    if (!image) return;
    const Engine::FluidEmitter* source = Source();
    const int left = source ? HoneySource::RemainingUnitsOf(*source) : 0;
    // Raising the maximum before dividing keeps the fill at 1 or less.
    _total = std::max(_total, left);
    image->SetFillAmount(_total > 0 ? static_cast<float>(left) / static_cast<float>(_total) : 0.0f);
}

}  // namespace Brisklet::Game
