#pragma once
// Placed in the game scene: asks the active level loader for the first level of
// the session at the chosen start-up moment (once before its first frame by default).
#include "framework/modules/InitActionBehaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::LevelManagement {

class LoadFirstLevelOnInit final : public Utility::InitActionBehaviour {
public:
    LoadFirstLevelOnInit() { actionTime = Utility::ComponentInitEventType::Started; }
    /// Registers the component with its inherited actionTime field.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// Calls LoadFirstLevel on the locator's active loader.
    void PerformAction() override;
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
