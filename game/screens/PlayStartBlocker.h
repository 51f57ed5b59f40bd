#pragma once
// Marks UI whose presses must not start play, such as the settings gear and panel: the main screen and
// the entry state skip a primary press that lands on a raycast target of an object carrying an enabled
// blocker, or of one of its children. Every other press starts play as before.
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
};

}  // namespace Brisklet::Game
