#pragma once
// Shows the player's level number: prefix, then the virtual level index plus one ("Level 3"). When
// enabled it shows the active loader's current level, and while enabled each level that finishes
// loading (LevelLoadCompletedEvent) or starts (LevelStartEvent). The virtual index goes on counting
// past the last level of the database, so the number keeps rising once levels come in random order.
// Before any level has loaded the label keeps its content text.
//
//   { "type": "LevelNumberText", "levelText": {"ref": "#levelLabel/TextLabel"}, "prefix": "Level " }
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class TextLabel;
class TypeRegistry;
}  // namespace Engine
namespace Brisklet::Tavoro::Common {
struct LevelStartEvent;
}
namespace Brisklet::Tavoro::Common::LevelManagement::Events {
class LevelLoadCompletedEvent;
}

namespace Brisklet::Game {

class LevelNumberText final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> levelText;  ///< the label that shows the number (designer-set)
    std::string prefix = "Level ";             ///< the text before the number

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int virtualLevelIndex);
    void OnLevelLoadCompleted(Engine::Object* sender,
                              const Tavoro::Common::LevelManagement::Events::LevelLoadCompletedEvent& e);
    void OnLevelStart(Engine::Object* sender, const Tavoro::Common::LevelStartEvent& e);
    Tavoro::Common::EventBus::Subscriptions<&LevelNumberText::OnLevelLoadCompleted,
                                            &LevelNumberText::OnLevelStart>
        _subscriptions{this};
};

}  // namespace Brisklet::Game
