#pragma once
// The scene shown when the build list has no scene yet: green ground, a honey-coloured crate and pot,
// a camera and sun, and a screen canvas with a title bar and the game's name. It is also the fixture
// the app's screenshot test checks (known colours in known regions).
#include "engine/math/Color.h"

namespace HoneyVac {

/// The colours the title scene is made of, for tests.
struct TitleSceneColors {
    static inline const Engine::Color Ground{0.35f, 0.7f, 0.25f, 1.0f};  ///< the ground plane
    static inline const Engine::Color Crate{0.95f, 0.6f, 0.1f, 1.0f};    ///< the box in the middle
    static inline const Engine::Color Bar{0.15f, 0.2f, 0.45f, 1.0f};     ///< the title bar across the top
    static inline const Engine::Color Title = Engine::Color::White();    ///< the title label
};

/// Builds the title scene into the active scene.
void BuildTitleScene();

}  // namespace HoneyVac
