#pragma once
// The SDL event pump of the windowed game. Each event becomes engine input or state: the left mouse
// button is pointer 0 (its moves are fed even while it is up), touch fingers are pointers 1 and up,
// keys are fed by KeyFromSdl; positions become pixels from the bottom-left of the drawable. A window
// resize sets the screen size (and dots per inch), focus loss and regain go to a FocusPause, and a
// quit request to Application::Quit. Only the windowed game makes one; headless runs never do.
// Development builds also feed the mouse (and SDL's mouse events made from touches) to the current
// ImGui context, if one exists (see ImGuiLayer): a press that lands on one of its windows, and its
// release, do not reach the game, and neither does a finger that lands there.
//
//   Engine::PlatformEvents events({.flushPreferences = [] { /* prefs */ }});
//   events.SetWindowSizes(window->Size(), window->DrawableSize());
//   while (!Engine::Application::quitRequested()) { events.Pump(); runtime.Step(dt); }
#include <array>
#include <cstdint>

#include "engine/core/Input.h"
#include "engine/math/Vector2.h"
#include "engine/platform/FocusPause.h"

union SDL_Event;

namespace Engine {

class PlatformEvents {
public:
    /// Settings: the hooks of the focus pause.
    using Settings = FocusPause::Settings;

    explicit PlatformEvents(Settings settings = {});

    /// Tells how large the window is in points (SDL's mouse coordinates) and in pixels, and sets the screen size.
    void SetWindowSizes(Vector2 points, Vector2 pixels);
    /// Handles every queued SDL event; returns how many there were.
    int Pump();
    /// Handles one SDL event.
    void Handle(const SDL_Event& event);
    /// The focus state and its pause.
    const FocusPause& focus() const { return _focus; }

private:
    static constexpr int FingerSlots = Input::MaxPointers - 1;

    Vector2 MousePixels(int x, int y) const;
    Vector2 TouchPixels(float x, float y) const;
    int FingerPointer(int64_t finger, bool claim);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
#if HONEY_DEVELOPMENT_BUILD
    bool FeedOverlay(const SDL_Event& event);
    void ReleaseOverlayButton();

    bool _overlayPress = false;           // the left press in progress landed on an ImGui window
    bool _overlayReleasePending = false;  // released before ImGui's next frame saw the press
#endif

    FocusPause _focus;
    Vector2 _points{1.0f, 1.0f};
    Vector2 _pixels{1.0f, 1.0f};
    std::array<int64_t, FingerSlots> _fingers{};
    std::array<bool, FingerSlots> _fingerUsed{};
};

}  // namespace Engine
