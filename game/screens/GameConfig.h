#pragma once
// The game's configuration module: bootstrapped by the module registry and published as the one
// instance of its type.
//
//   { "type": "GameConfig", "fields": { "Shared": {} } }
//   const SharedConfiguration& shared = GameConfig::Instance().Shared();
#include "framework/modules/SingletonModule.h"
#include "game/screens/SharedConfiguration.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game::Core {

class GameConfig final : public Tavoro::Common::ModuleManagement::SingletonModule<GameConfig> {
public:
    /// The type's simple name.
    static constexpr const char* TypeName = "GameConfig";
    /// The asset-creation menu path.
    static constexpr const char* MenuName = "Brisk Let/GAME NAME HERE/GameConfig";

    /// The shared settings, as the asset sets them.
    const SharedConfiguration& Shared() const { return _shared; }

    /// Registers the module and its Shared record with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    SharedConfiguration _shared;
};

}  // namespace Brisklet::Game::Core
