/*
 * Turns repeated mouse presses near one screen corner, or a frame number from the environment,
 * into an instantiated menu template. Update collects press times and opens the menu when enough
 * are held; the opened event then disables the component, and the closed event enables it again.
 * The subscriptions run from Awake to OnDestroy instead of following the enabled state, because
 * the closed event has to reach a disabled trigger.
 */
#include "framework/debug/DebugMenuSecretTrigger.h"

#if HONEY_DEVELOPMENT_BUILD
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "framework/events/DebugMenuClosedEvent.h"
#include "framework/events/DebugMenuOpenedEvent.h"

namespace Brisklet::Tavoro::Common {

namespace {

void InstantiateResource(const char* name) {
    if (const Engine::Prefab* prefab = Engine::Resources::Load<Engine::Prefab>(name)) {
        Engine::Instantiate(*prefab);
    } else {
        Engine::Log::Error(std::string("DebugMenuSecretTrigger: No template named ") + name);
    }
}

constexpr const char* OpenAtFrameVariable = "HONEY_DEBUG_MENU_AT_FRAME";

// Returns -1 for "no request": silently when the variable is unset or empty, with a logged error
// when it is malformed. The whole text must be one non-negative number, so "120" gives 120, while
// "120f" (end stops at the f) and "-5" are rejected.
int64_t OpenAtFrame() {
    const char* text = std::getenv(OpenAtFrameVariable);
    if (text == nullptr || *text == '\0') return -1;
    const std::string_view value(text);
    int64_t frame = -1;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frame);
    if (error != std::errc() || end != value.data() + value.size() || frame < 0) {
        Engine::Log::Error(std::string("DebugMenuSecretTrigger: ") + OpenAtFrameVariable + "='" + text +
                           "' is not a frame number; ignored");
        return -1;
    }
    return frame;
}

}  // namespace

void DebugMenuSecretTrigger::OnRuntimeMethodLoad() {
    if (Engine::Application::isEditor() || Engine::Application::isDevelopmentBuild())
        InstantiateResource("DebugMenuSecretTrigger");
}

void DebugMenuSecretTrigger::OpenDebugMenu() {
    // This load only tests whether the override exists; InstantiateResource loads the chosen name
    // again.
    InstantiateResource(Engine::Resources::Load<Engine::Prefab>("DebugMenuOverride") ? "DebugMenuOverride"
                                                                                     : "DebugMenu");
}

Engine::Vector2 DebugMenuSecretTrigger::GetPivotPosition() const {
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    switch (pivot) {
        case Pivot::TopLeft:
            return {0.0f, height};
        case Pivot::TopRight:
            return {width, height};
        case Pivot::BottomLeft:
            return {0.0f, 0.0f};
        case Pivot::BottomRight:
            return {width, 0.0f};
    }
    return {};
}

void DebugMenuSecretTrigger::Awake() {
    Engine::GameObject::DontDestroyOnLoad(&gameObject());
    // A negative clickCount is clamped first, since as size_t it would become a huge reservation.
    _clickTimers.reserve(static_cast<size_t>(std::max(clickCount, 0)));
    _openAtFrame = OpenAtFrame();
    _subscriptions.Enable();
}

void DebugMenuSecretTrigger::Update() {
    // The comparison is >= so that a frame already past at the first Update still opens the menu:
    // 0 opens it in that first step.
    if (_openAtFrame >= 0 && Engine::Time::frameCount() >= _openAtFrame) {
        // Cleared before opening, which makes the request one-shot.
        _openAtFrame = -1;
        OpenDebugMenu();
        return;
    }
    const float now = Engine::Time::unscaledTime();
    if (Engine::Input::GetMouseButtonDown(0) &&
        Engine::Vector2::Distance(Engine::Input::mousePosition(), GetPivotPosition()) < radius) {
        _clickTimers.push_back(now);
        // Each press adds one entry, so the size reaches clickCount exactly. It is at least 1
        // here, so a clickCount of 0 or less never opens the menu.
        if (static_cast<int>(_clickTimers.size()) == clickCount) {
            OpenDebugMenu();
            _clickTimers.clear();
        }
    }
    // Times are appended in order, so the expired ones form a prefix and the scan stops at the
    // first recent press. With duration 2, a press at 10.0 is dropped once now reaches 12.0.
    size_t expired = 0;
    while (expired < _clickTimers.size() && now - _clickTimers[expired] >= duration) ++expired;
    _clickTimers.erase(_clickTimers.begin(), _clickTimers.begin() + static_cast<std::ptrdiff_t>(expired));
}

void DebugMenuSecretTrigger::OnDestroy() {
    _subscriptions.Disable();
}

// Reacts to the event from any menu, including one this trigger did not open.
void DebugMenuSecretTrigger::OnDebugMenuOpened(Engine::Object*, const DebugMenuOpenedEvent&) {
    SetEnabled(false);
}

void DebugMenuSecretTrigger::OnDebugMenuClosed(Engine::Object*, const DebugMenuClosedEvent&) {
    SetEnabled(true);
}

void DebugMenuSecretTrigger::RegisterType(Engine::TypeRegistry& registry) {
    registry.Enum<Pivot>("DebugMenuSecretTrigger.Pivot", {{"TopLeft", Pivot::TopLeft},
                                                          {"TopRight", Pivot::TopRight},
                                                          {"BottomLeft", Pivot::BottomLeft},
                                                          {"BottomRight", Pivot::BottomRight}});
    registry.Component<DebugMenuSecretTrigger>("DebugMenuSecretTrigger")
        .Inherit<Engine::Behaviour>()
        .Field("pivot", &DebugMenuSecretTrigger::pivot)
        .Field("radius", &DebugMenuSecretTrigger::radius)
        .Field("clickCount", &DebugMenuSecretTrigger::clickCount)
        .Field("duration", &DebugMenuSecretTrigger::duration);
}

}  // namespace Brisklet::Tavoro::Common
#endif
