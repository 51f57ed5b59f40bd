#pragma once
// Guards for engine objects that may be empty or destroyed: read through them or get empty.
//
//   int hp = Extensions::Maybe(playerRef, [](Player& p) { return p.hp; }, -1);
//   Engine::Transform* t = Extensions::MaybeTransform(beeRef);
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Brisklet::Tavoro::Common::Utility::Extensions {

/// getter(object) when the object is alive, otherwise defaultVal.
template <class T, class Getter, class R = std::invoke_result_t<Getter, T&>>
R Maybe(const Engine::Ref<T>& object, Getter getter, R defaultVal = R{}) {
    T* live = object.get();
    return live ? getter(*live) : defaultVal;
}
/// The component's scene object when the component is alive, otherwise nullptr.
template <class C>
Engine::GameObject* MaybeSceneObject(const Engine::Ref<C>& component) {
    C* live = component.get();
    return live ? &live->gameObject() : nullptr;
}
/// The transform of a live component or scene object, otherwise nullptr.
template <class T>
Engine::Transform* MaybeTransform(const Engine::Ref<T>& object) {
    T* live = object.get();
    return live ? &live->transform() : nullptr;
}
/// The first component of type C on the same scene object when the argument is alive, otherwise nullptr.
template <class C, class T>
C* MaybeGetComponent(const Engine::Ref<T>& object) {
    T* live = object.get();
    return live ? live->template GetComponent<C>() : nullptr;
}

}  // namespace Brisklet::Tavoro::Common::Utility::Extensions
