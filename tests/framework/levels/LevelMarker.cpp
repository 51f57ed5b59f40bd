/*
 * Registers LevelMarker as a component type and binds its levelNumber field under that name.
 */
#include "tests/framework/levels/LevelMarker.h"

#include "engine/content/TypeRegistry.h"

namespace LevelTest {

void LevelMarker::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelMarker>("LevelMarker").Field("levelNumber", &LevelMarker::levelNumber);
}

}  // namespace LevelTest
