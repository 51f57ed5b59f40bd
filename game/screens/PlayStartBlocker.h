#pragma once
// Marks UI whose presses must not start play, such as the settings gear and panel: the main screen and
// the entry state skip a primary press that lands on a raycast target of an object carrying an enabled
// blocker, or of one of its children. Every other press starts play as before. A control that hides
// itself on its press (the settings panel's Done) swallows the press of its frame, since after the
// hiding no blocked target is left under the pointer to tell.
//
//   { "name": "Settings", "components": [{ "type": "PlayStartBlocker" }, ...], "children": [...] }
//   if (!PlayStartBlocker::PressStartsPlay()) return;   // in a screen's or a state's Update
#include "engine/core/Behaviour.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class PlayStartBlocker final : public Engine::Behaviour {
public:
    /// Registers the component (its enabled flag only).
    static void RegisterType(Engine::TypeRegistry& registry);

    /// True in a frame whose primary press landed off every enabled blocker (also where no UI is hit).
    static bool PressStartsPlay();
    /// The primary press of the current frame does not start play, wherever it landed.
    static void SwallowPressThisFrame();
};

}  // namespace Brisklet::Game
