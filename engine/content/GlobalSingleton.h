#pragma once
// Base of a component that exists once per process: Instance() returns the live
// one or makes a new scene object carrying it, and that object is kept across
// scene loads. A second instance destroys its own object with a warning.
//
//   class GlobalHost : public Engine::GlobalSingleton<GlobalHost> {};
//   GlobalHost::Instance()->StartRoutine(Load());
#include "engine/content/SingletonComponent.h"

namespace Engine {

template <class T>
class GlobalSingleton : public SingletonComponent<T, SingletonScope::Process> {};

}  // namespace Engine
