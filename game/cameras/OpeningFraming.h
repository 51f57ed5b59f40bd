#pragma once
// Places the opening camera so that every subject (the pool and both pads) is whole on screen: at
// the level's start it keeps the camera's rotation and field of view and moves it back along its
// view from the subjects' centre just far enough that a circle of subjectRadius around each one
// fits inside the screen's aspect, less margin on every side. Put it beside the opening camera's
// VirtualCamera; a level template sets subjects with an override.
//
//   { "type": "OpeningFraming", "subjects": [{"ref": "#honey"}, {"ref": "#sell"}], "subjectRadius": 2.2 }
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

class OpeningFraming final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> subjects;  ///< what the opening view shows whole
    float subjectRadius = 2.2f;                            ///< metres around each subject that must show
    float margin = 0.05f;                                  ///< share of the screen kept clear at each edge

    /// Registers the fields with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    /// Moves the camera to frame the subjects for a screen of aspect (width over height).
    void Frame(float aspect);

protected:
    /// Frames the subjects for the current screen.
    void Start() override;
};

}  // namespace Brisklet::Game
