#pragma once
// The SDL event pump of the windowed game. Each event becomes engine input or state: the left mouse
// button is pointer 0 (its moves are fed even while it is up), touch fingers are pointers 1 and up,
// keys are fed by KeyFromSdl; positions become pixels from the bottom-left of the drawable. A window
// resize sets the screen size (and dots per inch), focus loss and regain go to a FocusPause, and a
// quit request to Application::Quit. Only the windowed game makes one; headless runs never do.
// Game controllers (SDL's game controller API, started by the constructor) feed the engine's gamepad
// state: the first one attached is used until it goes, then the next one still attached. Its sticks
// are fed with y up; its south button also taps the focused button (see GamepadFocus) as pointer
// GamepadPointer, pressed while the button is held. Rumbles the game asks for are played at each pump.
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
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace Engine {

class PlatformEvents {
public:
    /// Settings: the hooks of the focus pause.
    using Settings = FocusPause::Settings;

    /// The pointer id of the taps the gamepad's south button makes.
    static constexpr int GamepadPointer = Input::MaxPointers;

    explicit PlatformEvents(Settings settings = {});
    ~PlatformEvents();
    PlatformEvents(const PlatformEvents&) = delete;
    PlatformEvents& operator=(const PlatformEvents&) = delete;

    /// Tells how large the window is in points (SDL's mouse coordinates) and in pixels, and sets the screen
    /// size.
    void SetWindowSizes(Vector2 points, Vector2 pixels);
    /// Handles every queued SDL event, then plays the rumble the game asked for; returns how many
    /// events there were.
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
    void HandleController(const SDL_Event& event);
    void OpenController(int deviceIndex);
    void CloseController();
    void PlayRumble();
#if HONEY_DEVELOPMENT_BUILD
    bool FeedOverlay(const SDL_Event& event);
    void ReleaseOverlayButton();

    bool _overlayPress = false;           // the left press in progress landed on an ImGui window
    bool _overlayReleasePending = false;  // released before ImGui's next frame saw the press
#endif

    FocusPause _focus;
    bool _controllersStarted = false;
    SDL_GameController* _controller = nullptr;
    int32_t _controllerId = -1;  // SDL's instance id of _controller
    Vector2 _gamepadPress;       // where the south button's held tap went down
    bool _gamepadTapping = false;
    Vector2 _points{1.0f, 1.0f};
    Vector2 _pixels{1.0f, 1.0f};
    std::array<int64_t, FingerSlots> _fingers{};
    std::array<bool, FingerSlots> _fingerUsed{};
};

}  // namespace Engine
