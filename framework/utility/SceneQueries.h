#pragma once
// Queries over sequences of scene objects, components, transforms, positions and
// ray-cast hits: the component of a type on each element, the first such component,
// and the element nearest to or farthest from a point.
//
//   auto bees = SceneQueries::SelectComponent<Bee>(Physics::RaycastAll(eye, forward));
//   Bee* first = SceneQueries::FirstComponentOrDefault<Bee>(touched);   // nullptr if none
//   Transform* nearest = SceneQueries::SelectClosest(spawnPoints, player.position());
//
// For a component the lookup runs on its scene object; for a hit, on the transform
// it reports. Elements must be live (an empty element throws InvalidOperationException).
#include <ranges>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "framework/core/InvalidOperationException.h"
#include "framework/utility/SelectionUtilities.h"

namespace Brisklet::Tavoro::Common::Utility::SceneQueries {

namespace Detail {

inline void RequireLive(const void* element) {
    if (!element) throw Core::InvalidOperationException("SceneQueries: an element is an empty reference");
}
template <class T>
T* ComponentOf(const Engine::Component* element) {
    RequireLive(element);
    return element->GetComponent<T>();
}
template <class T>
T* ComponentOf(const Engine::GameObject* element) {
    RequireLive(element);
    return element->GetComponent<T>();
}
template <class T>
T* ComponentOf(const Engine::RaycastHit& hit) {
    RequireLive(hit.collider);
    return hit.transform().GetComponent<T>();
}

inline Engine::Vector3 PositionOf(Engine::Vector3 position) {
    return position;
}
inline Engine::Vector3 PositionOf(const Engine::Transform* transform) {
    RequireLive(transform);
    return transform->position();
}
inline Engine::Vector3 PositionOf(const Engine::GameObject* object) {
    RequireLive(object);
    return object->transform().position();
}

inline float SquaredDistance(Engine::Vector3 a, Engine::Vector3 b) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace Detail

/// Lazily, for each element in order, its first component of type T, or nullptr where there is none.
template <class T, class Range>
auto SelectComponent(Range&& source) {
    return std::views::all(std::forward<Range>(source)) |
           std::views::transform([](const auto& element) { return Detail::ComponentOf<T>(element); });
}

/// The first component of type T over the elements; throws InvalidOperationException
/// ("Sequence contains no elements") when no element has one.
template <class T, class Range>
T* FirstComponent(Range&& source) {
    for (const auto& element : source)
        if (T* component = Detail::ComponentOf<T>(element)) return component;
    throw Core::InvalidOperationException("Sequence contains no elements");
}

/// The first component of type T over the elements, or nullptr.
template <class T, class Range>
T* FirstComponentOrDefault(Range&& source) {
    for (const auto& element : source)
        if (T* component = Detail::ComponentOf<T>(element)) return component;
    return nullptr;
}

/// The element (position, Transform* or GameObject*) nearest to reference; the last one wins ties.
/// Throws InvalidOperationException ("Sequence contains no elements") for an empty sequence.
template <class Range>
auto SelectClosest(const Range& source, Engine::Vector3 reference) {
    return SelectionUtilities::SelectFittest(
        source, [&](const auto& e) { return Detail::SquaredDistance(reference, Detail::PositionOf(e)); },
        [](float leader, float contender) { return leader < contender; });
}

/// The element farthest from reference; the last one wins ties. Throws like SelectClosest.
template <class Range>
auto SelectFarthest(const Range& source, Engine::Vector3 reference) {
    return SelectionUtilities::SelectFittest(
        source, [&](const auto& e) { return Detail::SquaredDistance(reference, Detail::PositionOf(e)); },
        [](float leader, float contender) { return leader > contender; });
}

}  // namespace Brisklet::Tavoro::Common::Utility::SceneQueries
