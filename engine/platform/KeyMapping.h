#pragma once
// The engine key for an SDL key code: letters, digits, arrows, F1-F12, space, return, escape,
// backspace and tab; every other key is KeyCode::None.
#include <SDL2/SDL_keycode.h>

#include "engine/core/Input.h"

namespace Engine {

/// The engine key for an SDL key code, or KeyCode::None.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace Engine
