#pragma once
// Non-owning reference that turns empty when its object is destroyed.
//
//   Engine::Ref<Bee> bee = spawned;   // keep across frames
//   if (Bee* b = bee.get()) b->Sting();
//
// T may be an Object type or an interface implemented by one.
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : _handle(ToHandle(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _handle(ToHandle(static_cast<T*>(other.get()))) {}

    /// The object, or nullptr once it has been destroyed.
    T* get() const {
        Object* object = Object::Resolve(_handle);
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectHandle handle() const { return _handle; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    static ObjectHandle ToHandle(T* object) {
        if (!object) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(object)->handle();
        } else {
            const Object* asObject = dynamic_cast<const Object*>(object);
            return asObject ? asObject->handle() : ObjectHandle{};
        }
    }

    ObjectHandle _handle;
};

}  // namespace Engine
