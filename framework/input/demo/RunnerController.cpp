/*
 * Steers in two steps: drag callbacks set only _targetPosX, and Update eases the transform toward
 * it. _pivotPosX and _pivotDragX pair a world x with the drag at which it held, so each target is
 * measured from that pair. A new gesture or a passed limit replaces the pair.
 */
#include "framework/input/demo/RunnerController.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"

namespace Brisklet::Common::Input::Demo::Drag {

void RunnerController::Awake() {
    // Without this the object would glide to x = 0 before any input.
    _targetPosX = transform().position().x;
    if (SinglePointerRunnerInputHandler* handler = singlePointerRunnerInputHandler.get())
        handler->AddListener(this);
}

void RunnerController::Update() {
    Engine::Vector3 position = transform().position();
    // At 60 frames per second 12 / 60 closes a fifth of the gap; the clamp stops a long frame from
    // overshooting.
    const float t = Engine::Scalar::Clamp01(lerpSpeed * Engine::Time::deltaTime());
    position.x += (_targetPosX - position.x) * t;
    transform().SetPosition(position);
}

void RunnerController::OnInputStart() {
    _pivotPosX = transform().position().x;
    _pivotDragX = 0.0f;
}

void RunnerController::OnDrag(Engine::Vector2 cumulativeDrag) {
    const float candidate = _pivotPosX + (cumulativeDrag.x - _pivotDragX) * inputSensitivity;
    // From pivot 0, one inch gives 5.5, past 4.5, so the pivot becomes (4.5, 1); easing back to
    // 0.9 inch gives 3.95.
    if (candidate < platformLimits.x) {
        PivotAt(platformLimits.x, cumulativeDrag.x);
    } else if (candidate > platformLimits.y) {
        PivotAt(platformLimits.y, cumulativeDrag.x);
    } else {
        _targetPosX = candidate;
    }
}

void RunnerController::PivotAt(float limit, float dragX) {
    _pivotPosX = limit;
    _pivotDragX = dragX;
    _targetPosX = limit;
}

void RunnerController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<RunnerController>("RunnerController")
        .Inherit<Engine::Behaviour>()
        .Field("singlePointerRunnerInputHandler", &RunnerController::singlePointerRunnerInputHandler)
        .Field("inputSensitivity", &RunnerController::inputSensitivity)
        .Field("lerpSpeed", &RunnerController::lerpSpeed)
        .Field("platformLimits", &RunnerController::platformLimits);
}

}  // namespace Brisklet::Common::Input::Demo::Drag
