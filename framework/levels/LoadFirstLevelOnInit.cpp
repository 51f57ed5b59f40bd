/*
 * Connects the start-up action to the level loader, which it finds through the locator when the
 * action runs.
 */
#include "framework/levels/LoadFirstLevelOnInit.h"

#include "engine/content/TypeRegistry.h"
#include "framework/levels/LevelServiceLocator.h"

namespace Brisklet::Tavoro::Common::LevelManagement {

void LoadFirstLevelOnInit::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LoadFirstLevelOnInit>("LoadFirstLevelOnInit").Inherit<Utility::InitActionBehaviour>();
}

void LoadFirstLevelOnInit::PerformAction() {
    // The loader must have registered itself before this runs, since the pointer is used directly.
    LevelServiceLocator::Instance().ActiveLoader()->LoadFirstLevel();
}

}  // namespace Brisklet::Tavoro::Common::LevelManagement
