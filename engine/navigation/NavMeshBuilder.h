#pragma once
// Turns world-space triangles and area boxes into Detour navigation-mesh data with
// Recast (internal to the navigation module), one stage per Step, so
// that a level's first frames share the work instead of one frame carrying it.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

/// A box area: its footprint corners (counter-clockwise seen from above), height range and area id.
struct NavMeshAreaBox {
    Vector3 corners[4];
    float minY = 0.0f;
    float maxY = 0.0f;
    int area = 0;
};

/// Detour tile data (free with dtFree unless handed to a dtNavMesh), or an error text.
struct NavMeshData {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
    std::string error;
};

/// One build of one tile covering every triangle (three points each), run in stages. The stages do
/// the same work whichever way they are run, so the data never depends on how they were spread.
class NavMeshBuilder {
public:
    NavMeshBuilder(std::vector<Vector3> triangles, std::vector<NavMeshAreaBox> areas,
                   const NavMeshBuildSettings& settings, int defaultArea);
    ~NavMeshBuilder();
    NavMeshBuilder(const NavMeshBuilder&) = delete;
    NavMeshBuilder& operator=(const NavMeshBuilder&) = delete;

    /// Runs the next stage (a large geometry's rasterisation takes several); true once the result is ready.
    bool Step();
    /// Whether the result is ready.
    bool Done() const;
    /// Moves the result out once Done (its data becomes the caller's); an error text if a stage failed.
    NavMeshData TakeResult();

private:
    struct Stages;
    std::unique_ptr<Stages> _stages;
};

}  // namespace Engine
