/*
 * Turns the static colliders and area volumes below an object into a Detour mesh and a query on
 * it. StartBuilder gathers geometry and settings into a NavMeshBuilder, which Build steps to its
 * end at once, while BuildOverFrames parks it in _pending for Update to step. Both ways end in
 * Install, which replaces the mesh, query, polygon count and generation together. OnEnable and
 * OnDisable only list and unlist the surface in the runtime's registry; they leave its mesh alone.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

// Detour fixes a query's node pool at init; a path search that exhausts it may return only a
// partial path.
constexpr int kMaxSearchNodes = 2048;

// A solid collider that stays where the level put it.
bool IsStaticGeometry(const Collider& c) {
    if (c.isTrigger() || !c.enabled() || !c.gameObject().activeInHierarchy()) return false;
    // The climb starts at the collider's own object and goes up to the root, so a Rigidbody on any
    // ancestor rules the collider out.
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<Rigidbody>()) return false;
    return true;
}

// An unrotated, unscaled volume of size (2, 4, 2) centred at world y = 1 gives minY -1, maxY 3 and
// four corners at y = -1. A tilted one gets the height range of all eight corners.
NavMeshAreaBox AreaBoxOf(const NavMeshModifierVolume& volume) {
    NavMeshAreaBox box;
    box.area = volume.area;
    // The range starts inverted so that the first corner sets both ends.
    box.minY = 1e30f;
    box.maxY = -1e30f;
    const Transform& t = volume.transform();
    // Footprint of the box's bottom face, counter-clockwise seen from above; height from all corners.
    const float footprint[4][2] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    for (int i = 0; i < 4; ++i) {
        for (float y : {-0.5f, 0.5f}) {
            Vector3 local(footprint[i][0] * volume.size.x, y * volume.size.y,
                          footprint[i][1] * volume.size.z);
            Vector3 world = t.TransformPoint(volume.center + local);
            box.minY = std::min(box.minY, world.y);
            box.maxY = std::max(box.maxY, world.y);
            if (y < 0.0f) box.corners[i] = world;
        }
    }
    return box;
}

}  // namespace

// Detour objects come from Detour's own allocator, so they must go back through its free
// functions, not delete.
void NavMeshSurface::Deleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavMeshSurface::Deleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

// Defined here because the header only forward-declares NavMeshBuilder, and destroying _pending
// needs the complete type.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::OnEnable() {
    if (NavMeshRegistry* registry = NavMeshRegistry::Current()) registry->Add(*this);
}

void NavMeshSurface::OnDisable() {
    if (NavMeshRegistry* registry = NavMeshRegistry::Current()) registry->Remove(*this);
}

void NavMeshSurface::Start() {
    if (!HasMesh()) BuildOverFrames();  // one built at once before its start needs no second build
}

void NavMeshSurface::Update() {
    if (_pending && _pending->Step()) {
        // Moving the builder out empties _pending first, so IsBuilding is already false when
        // Install runs.
        const std::unique_ptr<NavMeshBuilder> done = std::move(_pending);
        Install(done->TakeResult());
    }
}

void NavMeshSurface::Warn(const char* what) const {
    Log::Warning("NavMeshSurface on '" + gameObject().name() + "': " + what);
}

bool NavMeshSurface::Build() {
    // A build still under way would otherwise finish later and replace this mesh with one from
    // older geometry.
    _pending.reset();
    std::unique_ptr<NavMeshBuilder> builder = StartBuilder();
    // Refused settings still go through Install, which drops the old mesh and returns false
    // without a second warning.
    if (!builder) return Install({});
    while (!builder->Step()) {
    }
    return Install(builder->TakeResult());
}

void NavMeshSurface::BuildOverFrames() {
    _pending = StartBuilder();
    if (!_pending) Install({});
}

std::unique_ptr<NavMeshBuilder> NavMeshSurface::StartBuilder() const {
    const NavMeshBuildSettings& s = settings;
    // Written as a negated "all good" test so that a NaN, which fails every comparison, is refused
    // too.
    if (!(s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentRadius >= 0.0f && s.agentHeight > 0.0f &&
          s.stepHeight >= 0.0f)) {
        Warn("cell sizes and agent height must be positive, radius and step height not negative");
        return nullptr;
    }
    std::vector<Collider*> colliders;
    gameObject().GetComponentsInChildren(colliders);
    std::vector<Vector3> triangles;
    for (const Collider* c : colliders)
        if (IsStaticGeometry(*c)) c->AppendTriangles(triangles);

    std::vector<NavMeshModifierVolume*> volumes;
    gameObject().GetComponentsInChildren(volumes);
    std::vector<NavMeshAreaBox> areas;
    for (const NavMeshModifierVolume* v : volumes) {
        const std::string name = "volume on '" + v->gameObject().name() + "'";
        if (v->area < 0 || v->area >= NavMesh::AreaCount) {
            Warn((name + " has area " + std::to_string(v->area) + ", outside 0..15; ignored").c_str());
        } else if (v->size.x <= 0.0f || v->size.y <= 0.0f || v->size.z <= 0.0f) {
            Warn((name + " needs a positive size; ignored").c_str());
        } else {
            areas.push_back(AreaBoxOf(*v));
        }
    }
    // A bad volume is skipped, but ordinary ground always needs an area, so defaultArea is
    // clamped: 20 becomes 15, -1 becomes 0.
    return std::make_unique<NavMeshBuilder>(std::move(triangles), std::move(areas), settings,
                                            std::clamp(defaultArea, 0, NavMesh::AreaCount - 1));
}

// Replaces the mesh with the build's result; an empty result (an error, or settings refused) leaves none.
bool NavMeshSurface::Install(NavMeshData data) {
    // Counts failed builds too, so agents also notice that their polygons are gone.
    ++_generation;
    // The query points into the mesh, so it has to go first.
    _query.reset();
    _mesh.reset();
    _polygonCount = 0;
    if (!data.data) {
        if (!data.error.empty()) Warn((data.error + "; the level has no navigation mesh").c_str());
        return false;
    }
    std::unique_ptr<dtNavMesh, Deleter> mesh(dtAllocNavMesh());
    std::unique_ptr<dtNavMeshQuery, Deleter> query(dtAllocNavMeshQuery());
    // With DT_TILE_FREE_DATA the mesh owns the buffer once init succeeds; after a failure it is
    // still ours to free.
    if (dtStatusFailed(mesh->init(data.data, data.size, DT_TILE_FREE_DATA))) {
        dtFree(data.data);
        Warn("Detour rejected the mesh data");
        return false;
    }
    // No dtFree on this path: the local mesh owns the buffer now and releases it on return.
    if (dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes))) {
        Warn("Detour could not make a query for the mesh");
        return false;
    }
    // The members are set only after both inits succeeded, so HasMesh, which tests just the query,
    // also vouches for the mesh.
    _mesh = std::move(mesh);
    _query = std::move(query);
    _polygonCount = data.polygons;
    return true;
}

void NavMeshSurface::RegisterType(TypeRegistry& registry) {
    registry.Record<NavMeshBuildSettings>("NavMeshBuildSettings")
        .Field("agentRadius", &NavMeshBuildSettings::agentRadius)
        .Field("agentHeight", &NavMeshBuildSettings::agentHeight)
        .Field("maxSlope", &NavMeshBuildSettings::maxSlope)
        .Field("stepHeight", &NavMeshBuildSettings::stepHeight)
        .Field("cellSize", &NavMeshBuildSettings::cellSize)
        .Field("cellHeight", &NavMeshBuildSettings::cellHeight);
    registry.Component<NavMeshSurface>("NavMeshSurface")
        .Field("settings", &NavMeshSurface::settings)
        .Field("defaultArea", &NavMeshSurface::defaultArea)
        .Method("Build", &NavMeshSurface::Build)
        .Method("BuildOverFrames", &NavMeshSurface::BuildOverFrames);
}

}  // namespace Engine
