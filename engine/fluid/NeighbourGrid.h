#pragma once
// Sorted cell grid of the fluid: orders particles by cell and builds compact neighbour lists.
//
//   grid.Sort(pool, x, y, z, count, kernelRadius);        // Order()[new] = old
//   ... reorder the particle arrays by Order() ...
//   grid.BuildLists(pool, x, y, z, count, kernelRadius, 64);
//   for (int k = 0; k < grid.Count(i); ++k) { int j = grid.List(i)[k]; ... }
//
// Cells are as wide as the kernel radius and numbered x-fastest inside the particles' bounding
// box, so the three cells of a row are one contiguous run of sorted particles: a particle scans
// nine runs. Lists have a fixed stride and hold other particles only, in run order; each list is
// followed by four entries naming its own particle, so loops may read neighbours four at a time.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/fluid/WorkerPool.h"

namespace Engine::Fluid {

class NeighbourGrid {
public:
    /// Computes the cell order of count particles (stable for equal cells).
    void Sort(WorkerPool& pool, const float* x, const float* y, const float* z, int count, float cellSize);
    /// Order()[newIndex] is the old index of the particle that goes there.
    std::span<const int> Order() const { return {_order.data(), static_cast<size_t>(_count)}; }
    /// Builds the neighbour lists of the particles, already in the order of the last Sort.
    void BuildLists(WorkerPool& pool, const float* x, const float* y, const float* z, float radius,
                    int maxNeighbours);
    /// Neighbours of particle i.
    const int* List(int i) const { return _lists.data() + static_cast<size_t>(i) * _stride; }
    int Count(int i) const { return _counts[static_cast<size_t>(i)]; }
    /// Distance between the starts of two consecutive lists, for arrays laid out like the lists.
    size_t Stride() const { return _stride; }
    /// Neighbour pairs found that did not fit a full list in the last build.
    int Dropped() const { return _dropped; }
    /// Bytes held by the grid's arrays.
    size_t MemoryBytes() const;

private:
    void RadixSort();
    void FindRuns();

    int _count = 0;
    int _nx = 1, _ny = 1, _nz = 1;
    std::vector<std::uint32_t> _keys, _keysNext;
    std::vector<int> _order, _orderNext;
    std::vector<int> _histogram;
    std::vector<float> _chunkBounds;
    std::vector<int> _cellStart;     ///< first sorted particle of each occupied cell, then the end
    std::vector<int> _particleCell;  ///< occupied-cell number of each sorted particle
    std::vector<int> _runs;          ///< per occupied cell: nine [begin, end) runs of particles
    std::vector<int> _lists;
    std::vector<int> _counts;
    std::vector<int> _chunkDropped;
    size_t _stride = 0;
    int _dropped = 0;
};

}  // namespace Engine::Fluid
