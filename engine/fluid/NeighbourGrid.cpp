#include "engine/fluid/NeighbourGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/fluid/Float4.h"

namespace Engine::Fluid {

namespace {
constexpr int kChunk = 128;
constexpr int kMaxCellsPerAxis = 1500;  // keeps x * y * z cell numbers inside 32 bits
constexpr int kRadixBits = 8;
constexpr int kXCellsPerRadius = 2;  // cells along x per kernel radius
constexpr int kCellChunk = 64;
constexpr int kSortChunk = 1024;
constexpr int kRadixSize = 1 << kRadixBits;

/// For each mask of near candidates in a group of four, the lanes of the near ones first (the
/// others zero) and how many there are: the group is packed with one four-wide store.
struct Packing {
    alignas(16) int lanes[16][4];
    int count[16];
};

constexpr Packing MakePacking() {
    Packing table{};
    for (unsigned mask = 0; mask < 16; ++mask) {
        int count = 0;
        for (int lane = 0; lane < 4; ++lane) {
            if ((mask >> lane) & 1) table.lanes[mask][count++] = lane;
        }
        table.count[mask] = count;
    }
    return table;
}
constexpr Packing kPacking = MakePacking();
constexpr unsigned kLanesBelow[5] = {0u, 1u, 3u, 7u, 15u};

size_t Bytes(const auto& v) {
    return v.capacity() * sizeof(v[0]);
}
}  // namespace

size_t NeighbourGrid::MemoryBytes() const {
    return Bytes(_keys) + Bytes(_keysNext) + Bytes(_order) + Bytes(_orderNext) + Bytes(_histogram) +
           Bytes(_chunkBounds) + Bytes(_cellStart) + Bytes(_cellKeys) + Bytes(_particleCell) + Bytes(_runs) +
           Bytes(_groupStart) + Bytes(_groups) + Bytes(_lists) + Bytes(_starts) + Bytes(_counts) +
           Bytes(_chunkDropped) + Bytes(_chunkCells);
}

void NeighbourGrid::Sort(WorkerPool& pool, const float* x, const float* y, const float* z, int count,
                         float cellSize) {
    _count = count;
    size_t n = static_cast<size_t>(count);
    _keys.resize(n);
    _keysNext.resize(n);
    _order.resize(n);
    _orderNext.resize(n);
    int chunks = (count + kChunk - 1) / kChunk;
    _chunkBounds.resize(static_cast<size_t>(chunks) * 6);
    pool.ParallelFor(count, kChunk, [&](int begin, int end) {
        float lo[3] = {x[begin], y[begin], z[begin]};
        float hi[3] = {lo[0], lo[1], lo[2]};
        for (int i = begin; i < end; ++i) {
            lo[0] = std::min(lo[0], x[i]), hi[0] = std::max(hi[0], x[i]);
            lo[1] = std::min(lo[1], y[i]), hi[1] = std::max(hi[1], y[i]);
            lo[2] = std::min(lo[2], z[i]), hi[2] = std::max(hi[2], z[i]);
        }
        float* out = &_chunkBounds[static_cast<size_t>(begin / kChunk) * 6];
        std::copy(lo, lo + 3, out);
        std::copy(hi, hi + 3, out + 3);
    });
    float lo[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
    float hi[3] = {-lo[0], -lo[0], -lo[0]};
    for (int c = 0; c < chunks; ++c) {
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], _chunkBounds[static_cast<size_t>(c) * 6 + a]);
            hi[a] = std::max(hi[a], _chunkBounds[static_cast<size_t>(c) * 6 + 3 + a]);
        }
    }
    // Cells are a kernel radius high and deep but only a share of it wide: a row of cells within
    // reach along x is then barely wider than the kernel.
    const float inv[3] = {kXCellsPerRadius / cellSize, 1.0f / cellSize, 1.0f / cellSize};
    int dims[3];
    for (int a = 0; a < 3; ++a) {
        dims[a] =
            count > 0 ? std::clamp(static_cast<int>((hi[a] - lo[a]) * inv[a]) + 1, 1, kMaxCellsPerAxis) : 1;
    }
    _nx = dims[0], _ny = dims[1], _nz = dims[2];
    const int sortChunks = (count + kSortChunk - 1) / kSortChunk;
    _histogram.resize(static_cast<size_t>(sortChunks) * kRadixSize);
    // The keys, and each chunk's histogram of their lowest digit for the first radix pass.
    pool.ParallelFor(count, kSortChunk, [&](int begin, int end) {
        int* histogram = &_histogram[static_cast<size_t>(begin / kSortChunk) * kRadixSize];
        std::fill(histogram, histogram + kRadixSize, 0);
        for (int i = begin; i < end; ++i) {
            int cx = std::min(static_cast<int>((x[i] - lo[0]) * inv[0]), _nx - 1);
            int cy = std::min(static_cast<int>((y[i] - lo[1]) * inv[1]), _ny - 1);
            int cz = std::min(static_cast<int>((z[i] - lo[2]) * inv[2]), _nz - 1);
            std::uint32_t key = (static_cast<std::uint32_t>(cz) * _ny + cy) * _nx + cx;
            _keys[static_cast<size_t>(i)] = key;
            _order[static_cast<size_t>(i)] = i;
            ++histogram[key & (kRadixSize - 1)];
        }
    });
    RadixSort(pool);
}

// A least-significant-digit radix sort on the pool: each chunk counts its digits, the counts are
// turned into each chunk's first slot per digit (digits in order, chunks in order within a digit,
// so equal keys keep their order), and each chunk scatters its own particles.
void NeighbourGrid::RadixSort(WorkerPool& pool) {
    const std::uint32_t maxKey = static_cast<std::uint32_t>(_nx) * _ny * _nz - 1;
    const int chunks = (_count + kSortChunk - 1) / kSortChunk;
    for (int shift = 0; shift < 32 && (maxKey >> shift) != 0; shift += kRadixBits) {
        if (shift > 0) {
            pool.ParallelFor(_count, kSortChunk, [&](int begin, int end) {
                int* histogram = &_histogram[static_cast<size_t>(begin / kSortChunk) * kRadixSize];
                std::fill(histogram, histogram + kRadixSize, 0);
                for (int i = begin; i < end; ++i)
                    ++histogram[(_keys[static_cast<size_t>(i)] >> shift) & (kRadixSize - 1)];
            });
        }
        int sum = 0;
        for (int digit = 0; digit < kRadixSize; ++digit) {
            for (int c = 0; c < chunks; ++c) {
                int& bucket = _histogram[static_cast<size_t>(c) * kRadixSize + static_cast<size_t>(digit)];
                int counted = bucket;
                bucket = sum;
                sum += counted;
            }
        }
        pool.ParallelFor(_count, kSortChunk, [&](int begin, int end) {
            int* slots = &_histogram[static_cast<size_t>(begin / kSortChunk) * kRadixSize];
            for (int i = begin; i < end; ++i) {
                std::uint32_t key = _keys[static_cast<size_t>(i)];
                size_t slot = static_cast<size_t>(slots[(key >> shift) & (kRadixSize - 1)]++);
                _keysNext[slot] = key;
                _orderNext[slot] = _order[static_cast<size_t>(i)];
            }
        });
        _keys.swap(_keysNext);
        _order.swap(_orderNext);
    }
}

void NeighbourGrid::FindRuns(WorkerPool& pool) {
    size_t n = static_cast<size_t>(_count);
    _particleCell.resize(n);
    // The occupied cells: each chunk counts the cells starting in it, then numbers them from its
    // first cell number on.
    const int sortChunks = (_count + kSortChunk - 1) / kSortChunk;
    _chunkCells.resize(static_cast<size_t>(sortChunks));
    auto starts = [&](int i) {
        return i == 0 || _keys[static_cast<size_t>(i)] != _keys[static_cast<size_t>(i) - 1];
    };
    pool.ParallelFor(_count, kSortChunk, [&](int begin, int end) {
        int found = 0;
        for (int i = begin; i < end; ++i) found += starts(i);
        _chunkCells[static_cast<size_t>(begin / kSortChunk)] = found;
    });
    int cells = 0;
    for (int& c : _chunkCells) {
        int found = c;
        c = cells;
        cells += found;
    }
    _cellStart.resize(static_cast<size_t>(cells) + 1);
    _cellKeys.resize(static_cast<size_t>(cells));
    pool.ParallelFor(_count, kSortChunk, [&](int begin, int end) {
        int cell = _chunkCells[static_cast<size_t>(begin / kSortChunk)] - 1;
        for (int i = begin; i < end; ++i) {
            if (starts(i)) {
                ++cell;
                _cellStart[static_cast<size_t>(cell)] = i;
                _cellKeys[static_cast<size_t>(cell)] = _keys[static_cast<size_t>(i)];
            }
            _particleCell[static_cast<size_t>(i)] = cell;
        }
    });
    _cellStart[static_cast<size_t>(cells)] = _count;
    _runs.resize(static_cast<size_t>(cells) * 18);
    _groupStart.resize(static_cast<size_t>(cells) + 1);
    const std::uint32_t* const cellKeys = _cellKeys.data();
    const int* const cellStart = _cellStart.data();
    const long long row = _nx, slab = static_cast<long long>(_nx) * _ny;
    // For each of the nine rows around a cell, the first occupied cell at or after the row's start
    // and the first after its end only move forward as the cell number grows: each chunk of cells
    // finds them once by bisection and then walks nine cursors forward.
    pool.ParallelFor(cells, kCellChunk, [&](int begin, int end) {
        int cursorBegin[9], cursorEnd[9];
        for (int c = begin; c < end; ++c) {
            const std::uint32_t cell = cellKeys[c], nx = static_cast<std::uint32_t>(_nx);
            const std::uint32_t ny = static_cast<std::uint32_t>(_ny), column = cell / nx;
            const int cx = static_cast<int>(cell - column * nx);
            const int cy = static_cast<int>(column % ny), cz = static_cast<int>(column / ny);
            const long long key = cell;
            int* runs = &_runs[static_cast<size_t>(c) * 18];
            int groups = 0;
            for (int r = 0; r < 9; ++r) {
                int dy = r % 3 - 1, dz = r / 3 - 1;
                long long base = key - cx + dy * row + dz * slab;
                long long first = base + std::max(cx - kXCellsPerRadius, 0);
                long long last = base + std::min(cx + kXCellsPerRadius, _nx - 1);
                int& b = cursorBegin[r];
                int& e = cursorEnd[r];
                if (c == begin) {
                    long long from = std::max(first, 0ll);
                    b = static_cast<int>(std::lower_bound(cellKeys, cellKeys + cells, from) - cellKeys);
                    e = b;
                }
                runs[2 * r] = runs[2 * r + 1] = 0;
                if (cy + dy < 0 || cy + dy >= _ny || cz + dz < 0 || cz + dz >= _nz) continue;
                while (b < cells && cellKeys[b] < first) ++b;
                e = std::max(e, b);
                while (e < cells && cellKeys[e] <= last) ++e;
                runs[2 * r] = cellStart[b];
                runs[2 * r + 1] = cellStart[e];
                groups += (runs[2 * r + 1] - runs[2 * r] + 3) / 4;
            }
            _groupStart[static_cast<size_t>(c)] = groups;
        }
    });
    // Each cell's candidates as one sequence of groups of four, so a particle's scan is one loop.
    int groups = 0;
    for (int c = 0; c < cells; ++c) {
        int count = _groupStart[static_cast<size_t>(c)];
        _groupStart[static_cast<size_t>(c)] = groups;
        groups += count;
    }
    _groupStart[static_cast<size_t>(cells)] = groups;
    _groups.resize(static_cast<size_t>(groups));
    pool.ParallelFor(cells, kCellChunk, [&](int begin, int end) {
        for (int c = begin; c < end; ++c) {
            const int* runs = &_runs[static_cast<size_t>(c) * 18];
            Group* out = &_groups[static_cast<size_t>(_groupStart[static_cast<size_t>(c)])];
            for (int r = 0; r < 9; ++r) {
                const int first = runs[2 * r], last = runs[2 * r + 1];
                if (first == last) continue;
                for (int j = first; j < last; j += 4) *out++ = {j, 15u};
                out[-1].lanes = kLanesBelow[last - out[-1].first];
            }
        }
    });
}

void NeighbourGrid::BuildLists(WorkerPool& pool, const float* x, const float* y, const float* z, float radius,
                               int maxNeighbours, int padding) {
    FindRuns(pool);
    const int count = _count;
    const int limit = std::max(maxNeighbours, 1);
    // Each chunk owns room for full lists of its particles and packs its lists one after the other
    // from the start of it. A list may be written four entries past its limit before it is closed,
    // and every list starts at a multiple of four.
    const int pad = padding > 4 ? 8 : 4;
    const size_t stride = static_cast<size_t>((limit + pad - 1) / pad * pad) + 4;
    _lists.resize(static_cast<size_t>(count) * stride);
    _starts.resize(static_cast<size_t>(count));
    _counts.resize(static_cast<size_t>(count));
    const int chunks = (count + kChunk - 1) / kChunk;
    _chunkDropped.assign(static_cast<size_t>(chunks), 0);
    const float r2 = radius * radius;
    int* const lists = _lists.data();
    const int* const particleCell = _particleCell.data();
    pool.ParallelFor(count, kChunk, [&](int begin, int end) {
        // Locals, not captures: the list stores cannot alias them, so they stay in registers.
        const float* const px = x;
        const float* const py = y;
        const float* const pz = z;
        const int n = count, full = limit;
        const Group* const cellGroups = _groups.data();
        const int* const groupStart = _groupStart.data();
        const size_t region = static_cast<size_t>(begin) * stride;
        int* const out = lists + region;
        int dropped = 0;
        int cursor = 0;
        for (int i = begin; i < end; ++i) {
            const int cell = particleCell[i];
            const Group* group = cellGroups + groupStart[cell];
            const Group* const groupsEnd = cellGroups + groupStart[cell + 1];
            int* list = out + cursor;
            const float xi = px[i], yi = py[i], zi = pz[i];
            const Float4 xs = Splat(xi), ys = Splat(yi), zs = Splat(zi), r2s = Splat(r2);
            int found = 0;
            // The near candidates of a group are packed with one four-wide store at the next free
            // slot (at the limit once the list is full): the loop never branches on a candidate.
            for (; group != groupsEnd; ++group) {
                const int j = group->first;
                unsigned near;
                if (j + 4 <= n) [[likely]] {
                    Float4 dx = xs - Load4(px + j), dy = ys - Load4(py + j), dz = zs - Load4(pz + j);
                    near = LessMask(dx * dx + dy * dy + dz * dz, r2s);
                } else {
                    near = 0;
                    for (int lane = 0; j + lane < n; ++lane) {
                        float dx = xi - px[j + lane], dy = yi - py[j + lane], dz = zi - pz[j + lane];
                        near |= dx * dx + dy * dy + dz * dz < r2 ? 1u << lane : 0u;
                    }
                }
                const unsigned self = static_cast<unsigned>(i - j);
                near &= group->lanes & ~(static_cast<unsigned>(self < 4u) << (self & 3u));
                StoreInt4(list + std::min(found, full), SplatInt(j) + LoadInt4(kPacking.lanes[near]));
                found += kPacking.count[near];
            }
            const int kept = std::min(found, full);
            dropped += found - kept;
            // Readers take pad entries at a time: the list is padded to a multiple of it with
            // entries naming the particle itself.
            const int padded = (kept + pad - 1) / pad * pad;
            std::fill(list + kept, list + padded, i);
            _starts[static_cast<size_t>(i)] = region + static_cast<size_t>(cursor);
            _counts[static_cast<size_t>(i)] = kept;
            cursor += padded;
        }
        _chunkDropped[static_cast<size_t>(begin / kChunk)] = dropped;
    });
    _dropped = 0;
    for (int d : _chunkDropped) _dropped += d;
}

}  // namespace Engine::Fluid
