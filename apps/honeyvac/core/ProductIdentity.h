#pragma once
// The game's name for the engine: its window's caption, its user folders (~/.local/share/HoneyVac)
// and the prefix of its environment overrides (HONEY_DATA_DIR, HONEY_PREFS_FILE, HONEY_CONFIG_DIR).
// Set before anything looks for the player's files; setting it again is harmless.
//
//   HoneyVac::NameTheProduct();
#include "engine/core/Application.h"

namespace HoneyVac {

inline void NameTheProduct() {
    Engine::Application::SetProduct("HoneyVac", "HONEY");
}

}  // namespace HoneyVac
