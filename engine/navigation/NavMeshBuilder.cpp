/*
 * Runs the Recast stages once over loose triangles and packs the result as a single Detour tile.
 * Each stage reads an earlier one: voxel heightfield, compact heightfield, regions, contours,
 * polygons, then detail mesh, so their order matters. MakeConfig turns world-unit settings into
 * cell counts, while RecastArea and OurArea carry area ids into Recast and back. The stages are
 * freed on return; on success the tile bytes belong to the caller, and on failure data stays null
 * and error says why.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/navigation/NavMesh.h"

namespace Engine {
namespace {

// Owners of the Recast build stages.
struct RecastFree {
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
    return area == NavMesh::NotWalkableArea ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}
// Undoes RecastArea: a walkable volume area 3 is stored as 4 and comes back as 3, while ground
// outside every volume still holds Recast's 63 and takes defaultArea.
int OurArea(unsigned char recastArea, int defaultArea) {
    return recastArea == RC_WALKABLE_AREA ? defaultArea : recastArea - 1;
}

rcConfig MakeConfig(const NavMeshBuildSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Height and radius round up so that clearance is never less than asked for, and the climb
    // rounds down so that no higher step passes. With radius 0.5 and cell size 0.15, 3.33 cells
    // become 4, so the mesh keeps about 0.6 from walls.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.stepHeight / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Region limits are cell counts, so the ground area they stand for changes with cellSize: 64
    // cells of 0.15 cover 1.44 square units.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * s.cellSize;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

}  // namespace

NavMeshData BuildNavMeshData(const std::vector<Vector3>& triangles, const std::vector<NavMeshAreaBox>& areas,
                             const NavMeshBuildSettings& settings, int defaultArea) {
    NavMeshData out;
    const int vertexCount = static_cast<int>(triangles.size());
    const int triangleCount = vertexCount / 3;
    if (triangleCount == 0) {
        out.error = "no static geometry to build from";
        return out;
    }
    std::vector<float> verts;
    verts.reserve(triangles.size() * 3);
    for (Vector3 v : triangles) verts.insert(verts.end(), {v.x, v.y, v.z});
    std::vector<int> tris(static_cast<size_t>(triangleCount) * 3);
    // The input shares no vertices between triangles, so the index list simply counts up.
    for (int i = 0; i < triangleCount * 3; ++i) tris[i] = i;
    float bmin[3];
    float bmax[3];
    rcCalcBounds(verts.data(), vertexCount, bmin, bmax);
    rcConfig cfg = MakeConfig(settings, bmin, bmax);

    rcContext ctx(false);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        out.error = "the level is too large for the cell size";
        return out;
    }
    std::vector<unsigned char> triAreas(triangleCount, RC_NULL_AREA);
    // Only triangles that face up within the slope limit become walkable. The others keep
    // RC_NULL_AREA but are still rasterized below, so that walls and steep faces block the space
    // they fill.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertexCount, tris.data(),
                            triangleCount, triAreas.data());
    rcRasterizeTriangles(&ctx, verts.data(), vertexCount, tris.data(), triAreas.data(), triangleCount, *solid,
                         cfg.walkableClimb);
    // This filter can make spans walkable again, so it must run before the ledge filter or it
    // would undo that one's work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf);
    // Erosion comes before the area boxes, so the agent radius is taken off real walls and edges
    // only; a not-walkable box cuts out its own footprint without an extra margin. Marking skips
    // spans that are already unwalkable, so a box cannot turn a wall into ground, and where
    // walkable boxes overlap the later one wins.
    rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf);
    for (const NavMeshAreaBox& box : areas) {
        float footprint[12];
        for (int i = 0; i < 4; ++i) {
            footprint[i * 3 + 0] = box.corners[i].x;
            footprint[i * 3 + 1] = box.corners[i].y;
            footprint[i * 3 + 2] = box.corners[i].z;
        }
        rcMarkConvexPolyArea(&ctx, footprint, 4, box.minY, box.maxY, RecastArea(box.area), *chf);
    }
    rcBuildDistanceField(&ctx, *chf);
    rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);

    Owned<rcContourSet> contours(rcAllocContourSet());
    rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours);
    Owned<rcPolyMesh> poly(rcAllocPolyMesh());
    rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly);
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail);
    if (poly->npolys == 0) {
        out.error = "nothing in the geometry is walkable";
        return out;
    }
    // Detour's query filters test polygon flags: flag bit i stands for area i.
    for (int i = 0; i < poly->npolys; ++i) {
        // The clamp keeps the shift in range; area 3, for instance, gives flag 8.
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
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    // Detour copies the arrays into one new block, so the Recast stages can be freed afterwards.
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        out.error = "Detour could not make mesh data";
        return out;
    }
    out.polygons = poly->npolys;
    return out;
}

}  // namespace Engine
