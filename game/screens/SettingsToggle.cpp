/*
 * Mirrors a stored audio or haptics setting in a label and an image. Nothing is cached: Refresh
 * reads the setting through IsOn each time, on enabling and on clicks, and this component never
 * changes the setting itself.
 */
#include "game/screens/SettingsToggle.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/AudioSettings.h"

namespace Brisklet::Game {

void SettingsToggle::RegisterType(Engine::TypeRegistry& registry) {
    registry.Enum<Setting>(
        "GameSetting", {{"Music", Setting::Music}, {"Sound", Setting::Sound}, {"Haptics", Setting::Haptics}});
    registry.Component<SettingsToggle>("SettingsToggle")
        .Inherit<Engine::Behaviour>()
        .Field("setting", &SettingsToggle::setting)
        .Field("caption", &SettingsToggle::caption)
        .Field("label", &SettingsToggle::label)
        .Required()
        .Field("onColor", &SettingsToggle::onColor)
        .Field("offColor", &SettingsToggle::offColor);
}

bool SettingsToggle::IsOn() const {
    switch (setting) {
        case Setting::Music:
            return AudioSettings::MusicOn();
        case Setting::Sound:
            return AudioSettings::SoundOn();
        case Setting::Haptics:
            return AudioSettings::HapticsOn();
    }
    // Reached only if setting holds a value outside the enum; a new enumerator needs its own case
    // above, or it would always read as on.
    return true;
}

void SettingsToggle::Refresh() {
    const bool on = IsOn();
    // With caption "Music" and the music switched off this gives "Music: off".
    label->text = caption + (on ? ": on" : ": off");
    if (auto* image = GetComponent<Engine::Image>()) image->color = on ? onColor : offColor;
}

void SettingsToggle::OnEnable() {
    // The button is remembered so that OnDisable takes the listener off the same one it was added
    // to. Without a button the toggle still shows its state.
    _button = GetComponent<Engine::Button>();
    if (Engine::Button* button = _button.get()) button->onClick.AddListener<&SettingsToggle::Refresh>(this);
    // The setting may have changed while this was disabled, so the first look cannot wait for a
    // click.
    Refresh();
}

void SettingsToggle::OnDisable() {
    if (Engine::Button* button = _button.get())
        button->onClick.RemoveListener<&SettingsToggle::Refresh>(this);
    _button = {};
}

}  // namespace Brisklet::Game
