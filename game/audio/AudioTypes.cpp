/*
 * Passes the caller's registry to each audio component's own RegisterType; a new component needs
 * its call added here too.
 */
#include "game/audio/AudioTypes.h"

#include "game/audio/ButtonClickSound.h"
#include "game/audio/DangerSounds.h"
#include "game/audio/GameAudioListener.h"

namespace Brisklet::Game {

void RegisterAudioTypes(Engine::TypeRegistry& registry) {
    GameAudioListener::RegisterType(registry);
    ButtonClickSound::RegisterType(registry);
    DangerSounds::RegisterType(registry);
}

}  // namespace Brisklet::Game
