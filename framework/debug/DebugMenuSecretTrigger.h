#pragma once
// The hidden trigger of development builds: pressing the chosen screen corner
// clickCount times within duration seconds (real time) opens the debug menu
// (the template "DebugMenuOverride" if it exists, else "DebugMenu"). Presses
// farther than radius pixels from the corner are ignored. The trigger lives
// across scene loads and sleeps while a menu is open.
//
// For screenshots and scripted checks, the environment variable HONEY_DEBUG_MENU_AT_FRAME=N opens the
// menu once, in the trigger's first step on or after frame N, as if the presses had been made.
//
// Release builds (HONEY_DEVELOPMENT_BUILD 0) compile none of it: the class and
// its start-up entry do not exist there. Install it with InstallDebugMenuTrigger
// (DebugMenuStartup.h), which does nothing in release builds.
#if HONEY_DEVELOPMENT_BUILD
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common {

struct DebugMenuOpenedEvent;
struct DebugMenuClosedEvent;

class DebugMenuSecretTrigger : public Engine::Behaviour {
    enum class Pivot : int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

public:
    Pivot pivot = Pivot::TopLeft;  ///< the screen corner to press
    float radius = 100.0f;         ///< press radius around the corner, in screen pixels
    int clickCount = 5;            ///< number of presses that opens the menu
    float duration = 2.0f;         ///< seconds within which the presses must fall

    /// The pivot corner in screen pixels, origin at the bottom-left.
    Engine::Vector2 GetPivotPosition() const;

    /// Lives across scene loads, makes room for the presses, listens to the menu's two events.
    void Awake() override;
    /// Counts primary presses near the corner and drops those older than duration.
    void Update() override;
    /// Stops listening.
    void OnDestroy() override;

    /// Sleeps while a menu is open.
    void OnDebugMenuOpened(Engine::Object* sender, const DebugMenuOpenedEvent& e);
    /// Wakes when the menu closes.
    void OnDebugMenuClosed(Engine::Object* sender, const DebugMenuClosedEvent& e);

    /// Describes the fields and the Pivot enum to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    friend void InstallDebugMenuTrigger();
    static void OnRuntimeMethodLoad();
    static void OpenDebugMenu();

    std::vector<float> _clickTimers;  // press times (unscaled), oldest first
    int64_t _openAtFrame = -1;        // HONEY_DEBUG_MENU_AT_FRAME, until it has opened the menu
    EventBus::Subscriptions<&DebugMenuSecretTrigger::OnDebugMenuOpened,
                            &DebugMenuSecretTrigger::OnDebugMenuClosed>
        _subscriptions{this};
};

}  // namespace Brisklet::Tavoro::Common
#endif
