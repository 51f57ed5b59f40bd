#include "framework/debug/DebugMenuStartup.h"

#include "engine/core/Application.h"
#include "framework/debug/DebugMenu.h"
#include "framework/debug/DebugMenuSecretTrigger.h"

#if HONEY_DEVELOPMENT_BUILD && HONEY_IMGUI
#include "engine/render/ImGuiLayer.h"
#include "framework/debug/DebugMenuOverlay.h"
#endif

namespace Brisklet::Tavoro::Common {

void InstallDebugMenuTrigger() {
#if HONEY_DEVELOPMENT_BUILD
    Engine::Application::AddStartupHook(Engine::StartupMoment::AfterFirstSceneLoad,
                                        &DebugMenuSecretTrigger::OnRuntimeMethodLoad);
#if HONEY_IMGUI
    Engine::ImGuiLayer::AddPanel(&DebugMenuOverlay::Draw);
#endif
#endif
}

void RegisterDebugTypes(Engine::TypeRegistry& registry) {
    DebugMenu::RegisterType(registry);
#if HONEY_DEVELOPMENT_BUILD
    DebugMenuSecretTrigger::RegisterType(registry);
#endif
}

}  // namespace Brisklet::Tavoro::Common
