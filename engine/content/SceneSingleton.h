#pragma once
// Base of a component that exists once in the loaded scenes: Instance() returns
// it or makes a new scene object carrying it in the active scene. It dies with
// its scene; the next request after that makes a new one. A second instance
// removes itself with a warning.
//
//   class SceneHost : public Engine::SceneSingleton<SceneHost> {};
//   SceneHost::Instance()->StartRoutine(Blink());
#include "engine/content/SingletonComponent.h"

namespace Engine {

template <class T>
class SceneSingleton : public SingletonComponent<T, SingletonScope::Scene> {};

}  // namespace Engine
