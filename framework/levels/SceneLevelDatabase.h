#pragma once
// A level database whose levels are scenes, each loaded by its path by SceneLevelLoader.
//
//   {"type": "SceneLevelDatabase", "levels": [{"scene": "Levels/Meadow"}, ...]}
#include <vector>

#include "engine/content/SceneReference.h"
#include "framework/levels/LevelDatabase.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::LevelManagement {

class SceneLevelDatabase final : public LevelDatabase<SceneLevelDatabase, Engine::SceneReference> {
public:
    static constexpr const char* TypeName = "SceneLevelDatabase";
    static constexpr const char* MenuName = "Brisk Let/SceneLevelDatabase";

    /// Registers the type and its designer field "levels".
    static void RegisterType(Engine::TypeRegistry& registry);

    const std::vector<Engine::SceneReference>& Levels() const override { return _levels; }

protected:
    void SetLevels(std::vector<Engine::SceneReference> levels) override { _levels = std::move(levels); }

private:
    std::vector<Engine::SceneReference> _levels;  // designer-set, in game order
};

}  // namespace Brisklet::Tavoro::Common::LevelManagement
