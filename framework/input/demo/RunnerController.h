#pragma once
// Demonstration of the runner input: steers its object sideways between two
// world-x limits by the horizontal drag of a SinglePointerRunnerInputHandler.
// Each gesture starts a segment at the object's current x, and every inch of
// horizontal drag moves the target inputSensitivity world units. A drag pushed past a limit re-pivots there,
// so the finger turning back moves the object off the limit at once. The object closes on its target x every
// frame at lerpSpeed; y and z never change.
//
//   auto* runner = block->AddComponent<RunnerController>();   // after setting its handler:
//   // {"type": "RunnerController", "singlePointerRunnerInputHandler": {"ref": "#dragArea"}}
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/input/ISinglePointerRunnerInputListener.h"
#include "framework/input/SinglePointerRunnerInputHandler.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Common::Input::Demo::Drag {

class RunnerController : public Engine::Behaviour, public ISinglePointerRunnerInputListener {
public:
    /// Registers the component with the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

    Engine::Ref<SinglePointerRunnerInputHandler>
        singlePointerRunnerInputHandler;          ///< the handler it listens to
    float inputSensitivity = 5.5f;                ///< world units per inch of drag
    float lerpSpeed = 12.0f;                      ///< how fast the object closes on its target x, per second
    Engine::Vector2 platformLimits{-4.5f, 4.5f};  ///< x: leftmost allowed world x; y: rightmost

    /// The world x the object moves toward.
    float TargetPosX() const { return _targetPosX; }

    /// Takes the current x as the target and registers with the handler (it never unregisters).
    void Awake() override;
    /// Moves the object's x toward the target; t = lerpSpeed * frame time, clamped to 0..1.
    void Update() override;

    /// Starts a segment at the object's current x.
    void OnInputStart() override;
    /// Sets the target from the drag, re-pivoting at a limit the drag pushes past.
    void OnDrag(Engine::Vector2 cumulativeDrag) override;
    /// Nothing: the object keeps moving to its last target.
    void OnInputEnd() override {}

private:
    void PivotAt(float limit, float dragX);

    float _pivotPosX = 0.0f;
    float _pivotDragX = 0.0f;
    float _targetPosX = 0.0f;
};

}  // namespace Brisklet::Common::Input::Demo::Drag
