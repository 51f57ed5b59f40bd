#pragma once
// A level database whose levels are object templates, each instantiated into the
// running scene by PrefabLevelLoader.
//
//   {"type": "PrefabLevelDatabase", "levels": [{"asset": "Levels/Level1"}, ...]}
#include <vector>

#include "engine/content/Prefab.h"
#include "engine/core/Ref.h"
#include "framework/levels/LevelDatabase.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::LevelManagement {

class PrefabLevelDatabase final : public LevelDatabase<PrefabLevelDatabase, Engine::Ref<Engine::Prefab>> {
public:
    static constexpr const char* TypeName = "PrefabLevelDatabase";
    static constexpr const char* MenuName = "Brisk Let/PrefabLevelDatabase";

    /// Registers the type and its designer field "levels".
    static void RegisterType(Engine::TypeRegistry& registry);

    const std::vector<Engine::Ref<Engine::Prefab>>& Levels() const override { return _levels; }

protected:
    void SetLevels(std::vector<Engine::Ref<Engine::Prefab>> levels) override { _levels = std::move(levels); }

private:
    std::vector<Engine::Ref<Engine::Prefab>> _levels;  // designer-set, in game order
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
