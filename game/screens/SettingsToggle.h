#pragma once
// Shows one stored player setting on the button beside it: the label reads the caption and ": on" or
// ": off", and the Image on the same object takes onColor or offColor. It refreshes when enabled and
// after every click of that button. The click itself is wired in content to the setting's toggle,
// which runs first (wired calls come before listeners added from code):
//
//   { "type": "Button", "onClick": [{"target": "#audio/GameAudioListener", "method": "ToggleMusic"}] },
//   { "type": "SettingsToggle", "setting": "Music", "caption": "Music",
//     "label": {"ref": "#musicLabel/TextLabel"} }
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class Button;
class TextLabel;
class TypeRegistry;
}  // namespace Engine

namespace Brisklet::Game {

class SettingsToggle final : public Engine::Behaviour {
public:
    /// The stored settings a toggle can show (see AudioSettings).
    enum class Setting { Music, Sound, Haptics };

    Setting setting = Setting::Music;                  ///< which setting it shows (designer-set)
    std::string caption = "Music";                     ///< the label's text before ": on" / ": off"
    Engine::Ref<Engine::TextLabel> label;              ///< the label that shows the state (designer-set)
    Engine::Color onColor{0.25f, 0.64f, 0.30f, 1.0f};  ///< image colour while the setting is on
    Engine::Color offColor{0.6f, 0.6f, 0.6f, 1.0f};    ///< image colour while it is off

    /// Registers the fields and the Setting enum ("GameSetting") with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// The stored state of the shown setting (on until first stored).
    bool IsOn() const;
    /// Rewrites the label and the image colour from the stored state.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> _button;  // the button it listens to while enabled
};

}  // namespace Brisklet::Game
