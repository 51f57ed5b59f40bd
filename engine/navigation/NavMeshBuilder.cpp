/*
 * Builds one Detour tile from a triangle list by running Recast's pipeline as a state machine.
 * Each Step runs the stage named by next, which does its work and names its successor; rasterising
 * repeats until the triangles are used up. The stages pass their products on through the shared
 * Stages object and release the large ones once nothing later reads them. A failing stage stores
 * an error text and jumps to Done, so callers step until Done and then take either mesh data or an
 * error.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/navigation/NavMesh.h"

namespace Engine {
namespace {

// Owners of the Recast build stages.
struct RecastFree {
    // Recast objects come from its own allocators, so each pointer type needs its matching free
    // function instead of delete.
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, RecastFree>;

// Recast keeps 0 for "no area" and 63 for plain walkable ground; a volume of our
// area a is marked a + 1 and mapped back after the build.
unsigned char RecastArea(int area) {
    // Area 0 becomes 1, area 3 becomes 4 and area 15 becomes 16, clear of both reserved values.
    // Area 1 becomes Recast's null area, which leaves a hole in the mesh.
    return area == NavMesh::NotWalkableArea ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}
int OurArea(unsigned char recastArea, int defaultArea) {
    // Ground no volume touched still carries the plain walkable value and takes the surface's
    // default area; a marked 4 turns back into 3.
    return recastArea == RC_WALKABLE_AREA ? defaultArea : recastArea - 1;
}

// Cells (of the triangles' footprints) rasterised in one step at most; a larger triangle takes a step
// of its own. A 24 m floor at 20 cm is about 30,000 of them.
constexpr int kRasterCellsPerStep = 16384;
// Walkable islands narrower than this square are dropped, and regions smaller than the merge square join
// a neighbour (in metres, so that the cell size does not change what is kept).
constexpr float kMinRegionSide = 1.2f;
constexpr float kMergeRegionSide = 3.0f;

// Converts the side of a square in metres to an area in cells: 1.2 m at 0.2 m cells is 6 by 6, so
// 36, and 3 m gives 225.
int CellsIn(float side, float cellSize) {
    const float cells = side / cellSize;
    return static_cast<int>(std::lround(cells * cells));
}

rcConfig MakeConfig(const NavMeshBuildSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Height and radius round up and climb rounds down, so the grid never grants more room than
    // asked: a radius of 0.5 at 0.2 m cells becomes 3 cells, a step of 0.4 at 0.15 m becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = CellsIn(kMinRegionSide, s.cellSize);
    cfg.mergeRegionArea = CellsIn(kMergeRegionSide, s.cellSize);
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * s.cellSize;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

}  // namespace

// The geometry, the Recast stages' products so far and where the build stands.
struct NavMeshBuilder::Stages {
    // Listed in running order; each stage relies on the products of those before it.
    enum class Next {
        Start,
        Rasterize,
        Filter,
        Compact,
        Areas,
        DistanceField,
        Regions,
        Polygons,
        Detail,
        Done
    };

    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> triAreas;
    std::vector<NavMeshAreaBox> areas;
    NavMeshBuildSettings settings;
    int defaultArea = 0;
    rcConfig cfg{};
    // False turns off Recast's logging and timers; failures are reported through the error text
    // instead.
    rcContext ctx{false};
    Owned<rcHeightfield> solid;
    Owned<rcCompactHeightfield> chf;
    Owned<rcPolyMesh> poly;
    int rasterized = 0;  // triangles
    Next next = Next::Start;
    NavMeshData out;

    int TriangleCount() const { return static_cast<int>(tris.size() / 3); }
    int VertexCount() const { return static_cast<int>(verts.size() / 3); }
    // Ends the build from any stage. Run does nothing once Done is set, so further steps keep the
    // error.
    void Fail(std::string error) {
        out.error = std::move(error);
        next = Next::Done;
    }
    void Run();
    void Begin();
    void RasterizeSome();
    void MarkAreas();
    void BuildPolygons();
    void BuildDetail();
};

void NavMeshBuilder::Stages::Run() {
    switch (next) {
        case Next::Start:
            return Begin();
        case Next::Rasterize:
            return RasterizeSome();
        case Next::Filter:
            // The order matters: the first filter makes low obstacles such as kerbs walkable, and
            // the next two may then take ledges and spots with too little headroom away again.
            rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
            rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
            rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
            next = Next::Compact;
            return;
        case Next::Compact:
            chf.reset(rcAllocCompactHeightfield());
            if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
                return Fail("no memory for the compact heightfield");
            // Later stages read only the compact form, so the larger grid need not stay in memory
            // through the remaining steps.
            solid.reset();
            next = Next::Areas;
            return;
        case Next::Areas:
            return MarkAreas();
        case Next::DistanceField:
            // The region split grows outward from the cells farthest from any border, so it needs
            // these distances first.
            if (!rcBuildDistanceField(&ctx, *chf)) return Fail("no memory for the distance field");
            next = Next::Regions;
            return;
        case Next::Regions:
            // The border size is 0 because a single tile covers everything and has no neighbours
            // to join.
            if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
                return Fail("Recast could not split the ground into regions");
            next = Next::Polygons;
            return;
        case Next::Polygons:
            return BuildPolygons();
        case Next::Detail:
            return BuildDetail();
        case Next::Done:
            return;
    }
}

void NavMeshBuilder::Stages::Begin() {
    if (TriangleCount() == 0) return Fail("no static geometry to build from");
    float bmin[3];
    float bmax[3];
    rcCalcBounds(verts.data(), VertexCount(), bmin, bmax);
    cfg = MakeConfig(settings, bmin, bmax);
    solid.reset(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail("the level is too large for the cell size");
    // Triangles start as unwalkable and only those within the slope limit are marked. Steep ones
    // are rasterised all the same, so that walls still block.
    triAreas.assign(static_cast<size_t>(TriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), VertexCount(), tris.data(),
                            TriangleCount(), triAreas.data());
    next = Next::Rasterize;
}

void NavMeshBuilder::Stages::RasterizeSome() {
    const int count = TriangleCount();
    const int first = rasterized;
    long cells = 0;
    // The first triangle is taken whatever its size, so each call makes progress. The budget is
    // tested before a triangle is counted, so the last one may run over it.
    while (rasterized < count && (rasterized == first || cells < kRasterCellsPerStep)) {
        const float* a = &verts[static_cast<size_t>(tris[rasterized * 3 + 0]) * 3];
        const float* b = &verts[static_cast<size_t>(tris[rasterized * 3 + 1]) * 3];
        const float* c = &verts[static_cast<size_t>(tris[rasterized * 3 + 2]) * 3];
        const float width = std::max({a[0], b[0], c[0]}) - std::min({a[0], b[0], c[0]});
        const float depth = std::max({a[2], b[2], c[2]}) - std::min({a[2], b[2], c[2]});
        // Estimates cost from the bounding rectangle on the ground. The added 1 covers partly
        // touched cells and keeps an upright wall from counting as nothing: a 24 m square at 0.2 m
        // gives 121 by 121, or 14,641.
        cells += static_cast<long>((width / cfg.cs + 1.0f) * (depth / cfg.cs + 1.0f));
        ++rasterized;
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), VertexCount(), tris.data() + first * 3,
                              triAreas.data() + first, rasterized - first, *solid, cfg.walkableClimb))
        return Fail("no memory to rasterise the geometry");
    if (rasterized == count) next = Next::Filter;
}

void NavMeshBuilder::Stages::MarkAreas() {
    // Erosion keeps the agent's centre its radius away from walls. It runs before the volumes are
    // marked, so their borders are not widened by that radius.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return Fail("no memory to erode the walkable area");
    for (const NavMeshAreaBox& box : areas) {
        float footprint[12];
        for (int i = 0; i < 4; ++i) {
            footprint[i * 3 + 0] = box.corners[i].x;
            footprint[i * 3 + 1] = box.corners[i].y;
            footprint[i * 3 + 2] = box.corners[i].z;
        }
        // Recast leaves null cells alone here, so a not-walkable box wins over an overlapping one
        // in either order; between two other areas the later box wins. Marking must precede the
        // regions, which do not cross from one area into another.
        rcMarkConvexPolyArea(&ctx, footprint, 4, box.minY, box.maxY, RecastArea(box.area), *chf);
    }
    next = Next::DistanceField;
}

void NavMeshBuilder::Stages::BuildPolygons() {
    Owned<rcContourSet> contours(rcAllocContourSet());
    poly.reset(rcAllocPolyMesh());
    if (!contours || !poly ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly))
        return Fail("Recast could not trace the regions into polygons");
    // Recast treats an empty mesh as a success, so it is turned into an error here.
    if (poly->npolys == 0) return Fail("nothing in the geometry is walkable");
    next = Next::Detail;
}

void NavMeshBuilder::Stages::BuildDetail() {
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return Fail("Recast could not make the detail mesh");
    // The detail mesh was the last to sample heights from this field.
    chf.reset();
    // Detour's query filters test polygon flags: flag bit i stands for area i.
    for (int i = 0; i < poly->npolys; ++i) {
        // The clamp keeps the shift within the 16 flag bits even for a default area out of range.
        // Area 3 gives flag 8, which matches bit 3 of an agent's mask.
        int area = std::clamp(OurArea(poly->areas[i], defaultArea), 0, NavMesh::AreaCount - 1);
        poly->areas[i] = static_cast<unsigned char>(area);
        poly->flags[i] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour wants these three in metres, so they come from the settings and not from cfg, which
    // holds cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    // Detour copies the arrays into one block of its own, so the polygon and detail meshes can be
    // freed afterwards. The block stays with out until TakeResult.
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return Fail("Detour could not make mesh data");
    out.polygons = poly->npolys;
    next = Next::Done;
}

NavMeshBuilder::NavMeshBuilder(std::vector<Vector3> triangles, std::vector<NavMeshAreaBox> areas,
                               const NavMeshBuildSettings& settings, int defaultArea)
    : _stages(std::make_unique<Stages>()) {
    Stages& s = *_stages;
    // Drops a trailing incomplete triangle: 8 points give 6 vertices.
    const size_t vertexCount = triangles.size() / 3 * 3;
    s.verts.reserve(vertexCount * 3);
    for (size_t i = 0; i < vertexCount; ++i)
        s.verts.insert(s.verts.end(), {triangles[i].x, triangles[i].y, triangles[i].z});
    s.tris.resize(vertexCount);
    // Points are not shared between triangles, so the indices simply count up.
    for (size_t i = 0; i < vertexCount; ++i) s.tris[i] = static_cast<int>(i);
    s.areas = std::move(areas);
    s.settings = settings;
    s.defaultArea = defaultArea;
}

NavMeshBuilder::~NavMeshBuilder() {
    // Frees only a result nobody took; TakeResult leaves a null pointer behind.
    if (_stages->out.data) dtFree(_stages->out.data);
}

bool NavMeshBuilder::Step() {
    _stages->Run();
    return Done();
}

bool NavMeshBuilder::Done() const {
    return _stages->next == Stages::Next::Done;
}

NavMeshData NavMeshBuilder::TakeResult() {
    // Leaves an empty result in place, so ownership passes exactly once and a second call returns
    // neither data nor an error.
    return std::exchange(_stages->out, NavMeshData{});
}

}  // namespace Engine
