/*
 * Subscribes to the Button on its own scene object while enabled and plays the click through
 * GameAudio.
 */
#include "game/audio/ButtonClickSound.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/audio/GameAudio.h"

namespace Brisklet::Game {

void ButtonClickSound::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ButtonClickSound>("ButtonClickSound");
}

void ButtonClickSound::OnEnable() {
    _button = gameObject().GetComponent<Engine::Button>();
    if (Engine::Button* button = _button.get()) button->onClick.AddListener<&ButtonClickSound::OnClick>(this);
}

void ButtonClickSound::OnDisable() {
    // Empty when OnEnable found no Button, so there is nothing to unsubscribe. The listener must
    // match the one added there.
    if (Engine::Button* button = _button.get())
        button->onClick.RemoveListener<&ButtonClickSound::OnClick>(this);
    _button = {};
}

void ButtonClickSound::OnClick() {
    if (GameAudio* audio = GameAudio::Instance()) audio->Play(GameSound::Click);
}

}  // namespace Brisklet::Game
