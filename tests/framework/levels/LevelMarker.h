#pragma once
// A component of the fixture levels: which level an instance belongs to, and a
// run-time mark that a fresh instance does not carry.
#include "engine/core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace LevelTest {

class LevelMarker : public Engine::Behaviour {
public:
    int levelNumber = -1;  ///< designer-set in the fixture
    bool touched = false;  ///< set by tests on a live instance

    /// Registers the component under the name the fixtures use.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace LevelTest
