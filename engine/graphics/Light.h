#pragma once
// The scene's directional sun along its object's forward axis, with the ambient light of the scene.
//
//   auto* sun = go->AddComponent<Engine::Light>();
//   go->transform().SetEulerAngles({50, -30, 0});
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine {

class TypeRegistry;

class Light : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// Colour of the sunlight.
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Multiplies the colour.
    float intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// Light arriving from every direction.
    Color ambientColor() const { return _ambient; }
    void SetAmbientColor(Color color) { _ambient = color; }

private:
    Color _color{1.0f, 0.97f, 0.9f, 1.0f};
    float _intensity = 1.0f;
    Color _ambient{0.42f, 0.45f, 0.52f, 1.0f};
};

}  // namespace Engine
