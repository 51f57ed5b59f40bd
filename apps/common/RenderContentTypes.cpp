/*
 * Describes the mesh, light and fluid types to a registry supplied by the caller, tying each
 * content key to a C++ member. RegisterRenderContentTypes is the entry point and runs two helpers:
 * one for the fluid records and enums, then one for the components whose fields use them. Nothing
 * is stored here; the result lives entirely in the registry. The key strings form the content
 * format, so renaming one breaks the files that use it, while a member can be renamed freely if
 * its key stays.
 */
#include "apps/common/RenderContentTypes.h"

#include "apps/common/ProceduralMesh.h"
#include "engine/content/TypeRegistry.h"
#include "engine/fluid/FluidCollider.h"
#include "engine/fluid/FluidEmitter.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"

namespace HoneyVac {

namespace {

namespace Fluid = Engine::Fluid;

// Registers the plain data that fluid components carry, with each enum placed just before the
// record that goes with it.
void RegisterFluidRecords(Engine::TypeRegistry& registry) {
    // No field of this record declares a Range, unlike several in EmitterSettings below.
    registry.Record<Fluid::SolverSettings>("SolverSettings")
        .Field("particleRadius", &Fluid::SolverSettings::particleRadius)
        .Field("restDensity", &Fluid::SolverSettings::restDensity)
        .Field("gravity", &Fluid::SolverSettings::gravity)
        .Field("substeps", &Fluid::SolverSettings::substeps)
        .Field("iterations", &Fluid::SolverSettings::iterations)
        .Field("smoothingFactor", &Fluid::SolverSettings::smoothingFactor)
        .Field("relaxation", &Fluid::SolverSettings::relaxation)
        .Field("viscosity", &Fluid::SolverSettings::viscosity)
        .Field("cohesion", &Fluid::SolverSettings::cohesion)
        .Field("tensileStrength", &Fluid::SolverSettings::tensileStrength)
        .Field("tensileDistance", &Fluid::SolverSettings::tensileDistance)
        .Field("friction", &Fluid::SolverSettings::friction)
        .Field("maxSpeed", &Fluid::SolverSettings::maxSpeed)
        .Field("contactMargin", &Fluid::SolverSettings::contactMargin)
        .Field("maxNeighbours", &Fluid::SolverSettings::maxNeighbours)
        .Field("threadCount", &Fluid::SolverSettings::threadCount)
        .Field("wideLanes", &Fluid::SolverSettings::wideLanes);
    registry.Enum<Fluid::EmitterShape>("EmitterShape",
                                       {{"Nozzle", Fluid::EmitterShape::Nozzle}, {"Volume", Fluid::EmitterShape::Volume}});
    // Each Range call belongs to the Field just before it, so a field inserted between the two
    // would take over the limits. Here capacity runs from 1 to 200000, while prefill may also be
    // 0, which allows an emitter to start empty.
    registry.Record<Fluid::EmitterSettings>("EmitterSettings")
        .Field("capacity", &Fluid::EmitterSettings::capacity)
        .Range(1, 200000)
        .Field("shape", &Fluid::EmitterSettings::shape)
        .Field("rate", &Fluid::EmitterSettings::rate)
        .Range(0, 100000)
        .Field("speed", &Fluid::EmitterSettings::speed)
        .Field("initialVelocity", &Fluid::EmitterSettings::initialVelocity)
        .Field("nozzleRadius", &Fluid::EmitterSettings::nozzleRadius)
        .Field("pourTime", &Fluid::EmitterSettings::pourTime)
        .Field("restTime", &Fluid::EmitterSettings::restTime)
        .Field("volumeHalfExtents", &Fluid::EmitterSettings::volumeHalfExtents)
        .Field("prefill", &Fluid::EmitterSettings::prefill)
        .Range(0, 200000)
        .Field("volumeCentre", &Fluid::EmitterSettings::volumeCentre)
        .Field("jitter", &Fluid::EmitterSettings::jitter)
        .Range(0, 0.4)
        .Field("recycle", &Fluid::EmitterSettings::recycle);
    // Sphere, Box, Capsule and Plane are also names in MeshShape, but the two enums are separate:
    // the drawn figure and the collision shape of an object are chosen independently.
    registry.Enum<Fluid::ColliderShapeType>("ColliderShapeType", {{"Sphere", Fluid::ColliderShapeType::Sphere},
                                                                  {"Box", Fluid::ColliderShapeType::Box},
                                                                  {"Capsule", Fluid::ColliderShapeType::Capsule},
                                                                  {"Plane", Fluid::ColliderShapeType::Plane}});
    // The content key is shapeType although the member is called type; the other keys match their
    // members.
    registry.Record<Fluid::ColliderShape>("ColliderShape")
        .Field("shapeType", &Fluid::ColliderShape::type)
        .Field("halfExtents", &Fluid::ColliderShape::halfExtents)
        .Field("radius", &Fluid::ColliderShape::radius)
        .Field("halfHeight", &Fluid::ColliderShape::halfHeight);
}

// The key settings appears on both the solver and the emitter but stands for a different record in
// each: SolverSettings for the first, EmitterSettings for the second.
void RegisterFluidComponents(Engine::TypeRegistry& registry) {
    registry.Component<Engine::FluidSolver>("FluidSolver")
        .Inherit<Engine::Behaviour>()
        .Field("settings", &Engine::FluidSolver::settings);
    // Besides its settings, an emitter exposes a solver field, so content can say which solver it
    // works with.
    registry.Component<Engine::FluidEmitter>("FluidEmitter")
        .Inherit<Engine::Behaviour>()
        .Field("settings", &Engine::FluidEmitter::settings)
        .Field("solver", &Engine::FluidEmitter::solver);
    registry.Component<Engine::FluidCollider>("FluidCollider")
        .Inherit<Engine::Behaviour>()
        .Field("shape", &Engine::FluidCollider::shape)
        .Field("isSolid", &Engine::FluidCollider::isSolid);
}

}  // namespace

void RegisterRenderContentTypes(Engine::TypeRegistry& registry) {
    // MeshFilter, MeshRenderer and Light are registered without fields of their own, so these
    // calls let content name them but add nothing to set. ProceduralMesh supplies the mesh, colour
    // and shadow flag when it wakes.
    registry.Component<Engine::MeshFilter>("MeshFilter");
    registry.Component<Engine::MeshRenderer>("MeshRenderer").Inherit<Engine::Behaviour>();
    registry.Component<Engine::Light>("Light").Inherit<Engine::Behaviour>();
    ProceduralMesh::RegisterType(registry);
    // The records go in before the components, so the types behind settings and shape are already
    // registered when the components refer to them.
    RegisterFluidRecords(registry);
    RegisterFluidComponents(registry);
}

}  // namespace HoneyVac
