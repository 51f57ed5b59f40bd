/*
 * Fills the given registry with the core types that content may name: the scene object, the
 * transform, the behaviour base and two enums. The strings are the names used for lookup and are
 * separate from the C++ identifiers, so renaming one here breaks content that uses it.
 */
#include "engine/content/EngineTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    // Registering the method is what lets an event list entry call it by name, as in "method":
    // "SetActive".
    registry.SceneObject<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
    registry.Component<Transform>("Transform");
    registry.Component<Behaviour>("Behaviour").Method("SetEnabled", &Behaviour::SetEnabled);
    registry.Enum<LoadSceneMode>("LoadSceneMode",
                                 {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});
    // Each enumerator needs its own row: a value without one has no name to be found by or printed
    // with.
    registry.Enum<RuntimePlatform>("RuntimePlatform", {{"LinuxPlayer", RuntimePlatform::LinuxPlayer},
                                                       {"LinuxEditor", RuntimePlatform::LinuxEditor},
                                                       {"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                                       {"WindowsEditor", RuntimePlatform::WindowsEditor},
                                                       {"OSXPlayer", RuntimePlatform::OSXPlayer},
                                                       {"OSXEditor", RuntimePlatform::OSXEditor},
                                                       {"Android", RuntimePlatform::Android},
                                                       {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                                       {"WebGLPlayer", RuntimePlatform::WebGLPlayer}});
}

}  // namespace Engine
