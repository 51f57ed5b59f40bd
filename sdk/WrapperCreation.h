#pragma once
// The creation rule the SDK wrappers share, run right after the global
// singleton base's creation step: a duplicate copy stops (the base removes it),
// and inside the editor a wrapper whose enableInEditor is off destroys its own
// scene object and stops. In player builds the editor rule never applies.
//
//   void AnalyticsWrapper::Awake() {
//       GlobalSingleton::Awake();
//       if (!ContinueCreation(*this, enableInEditor)) return;
//       ...
//   }
#include "engine/content/GlobalSingleton.h"
#include "engine/core/Application.h"

namespace Brisklet::SDK {

/// True when this copy is the live instance and may start its SDK.
template <class T>
bool ContinueCreation(Engine::GlobalSingleton<T>& self, bool enableInEditor) {
    if (T::Instance() != &self) return false;
    if (Engine::Application::isEditor() && !enableInEditor) {
        Engine::Object::Destroy(&self.gameObject());
        return false;
    }
    return true;
}

}  // namespace Brisklet::SDK
