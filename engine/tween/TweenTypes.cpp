/*
 * Expands the numbers below EaseCount into pairs of ease name and enum value, which the registry
 * receives as one enum named Ease.
 */
#include "engine/tween/TweenTypes.h"

#include <utility>

#include "engine/content/TypeRegistry.h"
#include "engine/tween/Ease.h"

namespace Engine {

namespace {

template <size_t... I>
void RegisterEase(TypeRegistry& registry, std::index_sequence<I...>) {
    registry.Enum<Ease>("Ease", {{Easing::Name(static_cast<Ease>(I)), static_cast<Ease>(I)}...});
}

}  // namespace

void RegisterTweenTypes(TypeRegistry& registry) {
    RegisterEase(registry, std::make_index_sequence<EaseCount>{});
}

}  // namespace Engine
