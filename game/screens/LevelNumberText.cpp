/*
 * Keeps the label current from two directions: it reads the loader once on enabling, then relies
 * on events until disabled. All three paths end in Show, which alone writes the text.
 */
#include "game/screens/LevelNumberText.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/TextLabel.h"
#include "framework/events/LevelLoadCompletedEvent.h"
#include "framework/events/LevelStartEvent.h"
#include "framework/levels/LevelServiceLocator.h"

namespace Brisklet::Game {

namespace LM = Tavoro::Common::LevelManagement;

void LevelNumberText::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelNumberText>("LevelNumberText")
        .Inherit<Engine::Behaviour>()
        .Field("levelText", &LevelNumberText::levelText)
        .Required()
        .Field("prefix", &LevelNumberText::prefix);
}

void LevelNumberText::OnEnable() {
    _subscriptions.Enable();
    // Levels loaded while this was disabled sent events it did not hear, so the current index is
    // read here. Without a locator or an active loader, the label waits for the next event.
    const LM::LevelServiceLocator* locator = LM::LevelServiceLocator::TryGetInstance();
    if (const LM::ILevelLoader* loader = locator ? locator->ActiveLoader() : nullptr)
        Show(loader->VirtualCurrentLevelIndex());
}

void LevelNumberText::OnDisable() {
    _subscriptions.Disable();
}

void LevelNumberText::Show(int virtualLevelIndex) {
    // A negative index stands for no level and leaves the text alone; 0 is the first valid one and
    // shows as 1.
    if (virtualLevelIndex < 0) return;
    levelText->text = prefix + std::to_string(virtualLevelIndex + 1);
}

void LevelNumberText::OnLevelLoadCompleted(Engine::Object*, const LM::Events::LevelLoadCompletedEvent& e) {
    Show(e.VirtualLevelIndexAfterLoad());
}

void LevelNumberText::OnLevelStart(Engine::Object*, const Tavoro::Common::LevelStartEvent& e) {
    Show(e.VirtualIndex);
}

}  // namespace Brisklet::Game
