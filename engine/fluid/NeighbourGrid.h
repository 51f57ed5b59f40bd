#pragma once
// Sorted cell grid of the fluid: orders particles by cell and builds compact neighbour lists.
//
//   grid.Sort(pool, x, y, z, count, kernelRadius);        // Order()[new] = old
//   ... reorder the particle arrays by Order() ...
//   grid.BuildLists(pool, x, y, z, kernelRadius, 64);
//   for (int k = 0; k < grid.Count(i); ++k) { int j = grid.List(i)[k]; ... }
//
// Cells are a kernel radius high and deep and half of it wide, numbered x-fastest inside the
// particles' bounding box, so the five cells of a row within reach are one contiguous run of
// sorted particles: a particle scans nine runs, which the list builder cuts into groups of four
// candidates once per cell (in a buffer of its chunk of particles), so the scan is one loop that
// tests four candidates at a time (eight, two groups, for lists padded to eight on a processor with
// AVX2). Lists hold other particles only, in run order, and are padded to a multiple of four (or
// eight) with entries naming their own particle, so loops may read neighbours four (or eight) at a
// time. The lists of a chunk of particles lie one after the other, so the passes read them as one
// stream. The sort is a stable radix sort, top digit first: particles were in cell order a substep
// before, so each chunk's particles land close together, and each digit's bucket is then sorted on
// its own. Every step runs on the pool in chunks of a fixed size, so the results do not depend on
// the number of threads.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/fluid/ListScan.h"
#include "engine/fluid/WorkerPool.h"

namespace Engine::Fluid {

class NeighbourGrid {
public:
    /// Computes the cell order of count particles (stable for equal cells).
    void Sort(WorkerPool& pool, const float* x, const float* y, const float* z, int count, float cellSize);
    /// Order()[newIndex] is the old index of the particle that goes there.
    std::span<const int> Order() const { return {_order.data(), static_cast<size_t>(_count)}; }
    /// Builds the neighbour lists of the particles, already in the order of the last Sort, each
    /// padded to a multiple of padding (4 or 8).
    void BuildLists(WorkerPool& pool, const float* x, const float* y, const float* z, float radius,
                    int maxNeighbours, int padding = 4);
    /// Neighbours of particle i, padded with i to a multiple of the padding.
    const int* List(int i) const { return _lists.data() + _starts[static_cast<size_t>(i)]; }
    int Count(int i) const { return _counts[static_cast<size_t>(i)]; }
    /// The lists as arrays: particle i's list is Entries() + Starts()[i], Counts()[i] long.
    const int* Entries() const { return _lists.data(); }
    const size_t* Starts() const { return _starts.data(); }
    const int* Counts() const { return _counts.data(); }
    /// Neighbour pairs found that did not fit a full list in the last build.
    int Dropped() const { return _dropped; }
    /// Bytes held by the grid's arrays.
    size_t MemoryBytes() const;

private:
    /// Moves the particles, in order, into one bucket per top digit of their keys.
    void ScatterByTopDigit(WorkerPool& pool, int topShift);
    /// Sorts each bucket by the key bits below its digit, which puts all in cell order, and counts
    /// the occupied cells.
    void SortBuckets(WorkerPool& pool, int topShift);
    /// The first particle and key of each occupied cell.
    void NumberCells(WorkerPool& pool);

    int _count = 0;
    std::uint32_t _nx = 1, _ny = 1, _nz = 1;  ///< cells along each axis
    std::vector<std::uint32_t> _keys, _keysNext;
    std::vector<int> _order, _orderNext;
    std::vector<int> _histogram;    ///< per sort chunk: top digit counts, then first slots
    std::vector<int> _bucketStart;  ///< first sorted slot of each top digit, then the end
    std::vector<float> _chunkBounds;
    std::vector<int> _cellStart;           ///< first sorted particle of each occupied cell, then the end
    std::vector<std::uint32_t> _cellKeys;  ///< cell number of each occupied cell
    std::vector<int> _lists;
    std::vector<size_t> _starts;  ///< where each particle's list begins in _lists
    std::vector<int> _counts;
    std::vector<int> _chunkDropped;
    /// Per chunk of buckets: the occupied cells in it, then the number of the first of them.
    std::vector<int> _chunkCells;
    int _cells = 0;  ///< occupied cells
    int _dropped = 0;
};

}  // namespace Engine::Fluid
