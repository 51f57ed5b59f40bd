/*
 * Keeps a process-wide list of live menus and carries out their actions. Awake adds a menu and
 * announces it, Start fills its level list, and OnDestroy removes it and announces the closing.
 * Level actions look up the active loader on each call and do nothing beyond logging when there is
 * none.
 */
#include "framework/debug/DebugMenu.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "framework/events/DebugMenuClosedEvent.h"
#include "framework/events/DebugMenuOpenedEvent.h"
#include "framework/events/EventBus.h"
#include "framework/levels/LevelServiceLocator.h"

#if HONEY_DEVELOPMENT_BUILD && HONEY_IMGUI
#include "engine/render/ImGuiLayer.h"
#include "framework/debug/DebugMenuOverlay.h"
#endif

namespace Brisklet::Tavoro::Common {

namespace {

using LevelManagement::LevelServiceLocator;

LevelManagement::ILevelLoader* Loader() {
    LevelManagement::ILevelLoader* loader = LevelServiceLocator::Instance().ActiveLoader();
    if (!loader) Engine::Log::Error("DebugMenu: No active level loader is registered");
    return loader;
}

std::vector<DebugMenu*>& Live() {
    static std::vector<DebugMenu*> menus;
    return menus;
}

}  // namespace

// The span views the list itself, so creating or destroying a menu while iterating can invalidate
// it.
std::span<DebugMenu* const> DebugMenu::LiveMenus() {
    return Live();
}

void DebugMenu::Awake() {
    // Joins the list before the event goes out, so listeners already find this menu in LiveMenus.
    Live().push_back(this);
#if HONEY_DEVELOPMENT_BUILD && HONEY_IMGUI
    Engine::ImGuiLayer::AddPanel(&DebugMenuOverlay::Draw);  // once, however many menus live
#endif
    EventBus::EventBus<DebugMenuOpenedEvent>::Emit(this, DebugMenuOpenedEvent(this));
}

void DebugMenu::OnDestroy() {
    // Leaves the list before the closed event, so listeners no longer see this menu there.
    std::erase(Live(), this);
#if HONEY_DEVELOPMENT_BUILD && HONEY_IMGUI
    // The panel is shared by all menus, so it goes only with the last one.
    if (Live().empty()) Engine::ImGuiLayer::RemovePanel(&DebugMenuOverlay::Draw);
#endif
    EventBus::EventBus<DebugMenuClosedEvent>::Emit(this, DebugMenuClosedEvent(this));
}

void DebugMenu::Start() {
    Engine::Dropdown* dropdown = levelDropdown.get();
    const LevelManagement::ILevelDatabase* database = LevelServiceLocator::Instance().ActiveDatabase();
    if (!dropdown || !database) return;
    std::vector<std::string> levels;
    for (int number = 1; number <= database->LevelCount(); ++number) levels.push_back(std::to_string(number));
    dropdown->AddOptions(levels);
}

void DebugMenu::LoadNextLevel() {
    if (auto* loader = Loader()) loader->LoadNextLevel();
}

void DebugMenu::ReloadCurrentLevel() {
    if (auto* loader = Loader()) loader->ReloadCurrentLevel();
}

void DebugMenu::LoadLevelWithIndex() {
    Engine::Dropdown* dropdown = levelDropdown.get();
    if (!dropdown || dropdown->options.empty()) return;
    // The option's text, not its position, decides the level, so options may be reordered or be a
    // subset.
    const std::string& text = dropdown->options[dropdown->value()];
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check rejects text such as "3a", which from_chars alone would accept as 3.
    if (error != std::errc() || end != text.data() + text.size()) {
        Engine::Log::Error("DebugMenu: The level option '" + text + "' is not a number");
        return;
    }
    if (auto* loader = Loader()) loader->LoadLevelWithIndex(number - 1);
}

void DebugMenu::ToggleUI() {
    // The flag is static: a menu opened later continues from the state the previous one left.
    _uiEnabled = !_uiEnabled;
    std::vector<Engine::Canvas*> canvases;
    Engine::GameObject::FindObjectsOfType<Engine::Canvas>(canvases);
    for (Engine::Canvas* canvas : canvases) canvas->SetEnabled(_uiEnabled);
}

void DebugMenu::DeleteSaves() {
    Engine::Preferences::DeleteAll();
}

void DebugMenu::CloseDebugMenu() {
    // Destroys the whole object, not just this component; list removal and the closed event are
    // left to OnDestroy.
    Engine::Object::Destroy(&gameObject());
}

void DebugMenu::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<DebugMenu>("DebugMenu")
        .Inherit<Engine::Behaviour>()
        .Field("levelDropdown", &DebugMenu::levelDropdown)
        .Method("LoadNextLevel", &DebugMenu::LoadNextLevel)
        .Method("ReloadCurrentLevel", &DebugMenu::ReloadCurrentLevel)
        .Method("LoadLevelWithIndex", &DebugMenu::LoadLevelWithIndex)
        .Method("ToggleUI", &DebugMenu::ToggleUI)
        .Method("DeleteSaves", &DebugMenu::DeleteSaves)
        .Method("CloseDebugMenu", &DebugMenu::CloseDebugMenu);
}

}  // namespace Brisklet::Tavoro::Common
