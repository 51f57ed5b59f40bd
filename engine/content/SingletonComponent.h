#pragma once
// The shared logic of the two singleton component bases (GlobalSingleton.h,
// SceneSingleton.h): Instance() returns the live instance, finds one in the
// loaded scenes, or makes a new scene object carrying it; a second instance
// removes itself with a warning. A derived Awake must call the base's Awake first.
#include "engine/content/FieldTraits.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace Engine {

/// Process: kept across scene loads, a duplicate destroys its object. Scene: dies with its scene,
/// a duplicate destroys only itself.
enum class SingletonScope { Process, Scene };

template <class T, SingletonScope Scope>
class SingletonComponent : public Behaviour {
public:
    /// The one live instance, created on demand.
    static T* Instance() {
        if (T* live = s_instance.get()) return live;
        if (T* found = GameObject::FindObjectOfType<T>(true)) {
            s_instance = found;
            return found;
        }
        return GameObject::Create(FieldDetail::NameOfType<T>())->template AddComponent<T>();
    }
    /// Whether an instance is alive (asking does not create one).
    static bool HasInstance() { return static_cast<bool>(s_instance); }

protected:
    void Awake() override {
        if (T* live = s_instance.get(); live && live != this) {
            Log::Warning("A second " + FieldDetail::NameOfType<T>() + " was removed; the first one stays");
            if constexpr (Scope == SingletonScope::Process) {
                Object::Destroy(&gameObject());
            } else {
                Object::Destroy(this);
            }
            return;
        }
        s_instance = static_cast<T*>(this);
        if constexpr (Scope == SingletonScope::Process) GameObject::DontDestroyOnLoad(&gameObject());
    }

private:
    static inline Ref<T> s_instance;
};

}  // namespace Engine
