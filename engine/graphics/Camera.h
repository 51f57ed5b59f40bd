#pragma once
// A perspective camera on its object's transform (looking down its forward axis); the scene is drawn from
// the main camera.
//
//   auto* camera = go->AddComponent<Engine::Camera>();
//   go->SetTag("MainCamera");
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine {

class Camera : public Behaviour {
public:
    /// The enabled camera tagged "MainCamera" with the lowest depth, else any enabled camera, else null.
    static Camera* main();

    /// Vertical field of view in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    /// Colour the frame is cleared to.
    Color backgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    /// Order among cameras: lower depth draws first and wins the main camera choice.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

private:
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    Color _background{0.55f, 0.75f, 0.95f, 1.0f};
    float _depth = 0.0f;
};

}  // namespace Engine
