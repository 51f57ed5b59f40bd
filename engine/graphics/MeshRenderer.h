#pragma once
// Draws its object's MeshFilter mesh with a lit colour material, optionally with a blob shadow under it.
//
//   auto* renderer = go->AddComponent<Engine::MeshRenderer>();
//   renderer->SetColor(Engine::Color::FromBytes(255, 200, 40));
//   renderer->SetCastShadows(true);
#include <memory>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/graphics/Mesh.h"
#include "engine/math/Color.h"

namespace Engine {

class TypeRegistry;

class MeshRenderer : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// Material colour, multiplied with the mesh's vertex colours.
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether a soft blob shadow is laid on the ground under the object.
    bool castShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }
    /// Darkness of the blob shadow's centre, 0..1.
    float shadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }

    /// The mesh drawn: the MeshFilter's on this object, or null.
    virtual const Mesh* DrawnMesh() const;
    /// Blend-shape weights to draw with (0..100 each); empty for a rigid mesh.
    virtual std::span<const float> BlendShapeWeights() const { return {}; }

private:
    Color _color = Color::White();
    bool _castShadows = false;
    float _shadowStrength = 0.45f;
};

}  // namespace Engine
