#include "engine/fluid/NeighbourGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/fluid/Float4.h"
#include "engine/fluid/ListScan.h"

namespace Engine::Fluid {

namespace {
constexpr int kChunk = 128;
constexpr std::uint32_t kMaxCellsPerAxis = 1500;  // keeps x * y * z cell numbers inside 32 bits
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
constexpr int kRows = 9;  // rows of cells within reach of a cell: three high, three deep

size_t Bytes(const auto& v) {
    return v.capacity() * sizeof(v[0]);
}

/// Resizes v to count entries and returns its data, which the passes index with ints.
template <typename T>
T* ResizeTo(std::vector<T>& v, int count) {
    v.resize(static_cast<size_t>(count));
    return v.data();
}

int SortChunks(int count) {
    return (count + kSortChunk - 1) / kSortChunk;
}

/// Replaces each of the count values by the sum of those before it and returns the total.
int ExclusivePrefixSum(int* values, int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += std::exchange(values[i], sum);
    return sum;
}

bool ProcessorHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// The near candidates of a group are packed with one four-wide store at the next free slot (at the
// limit once the list is full): the loop never branches on a candidate.
int ScanFour(const CandidatePositions& p, int i, const CandidateGroup* group, const CandidateGroup* groupsEnd,
             int* list, int limit) {
    const float xi = p.x[i], yi = p.y[i], zi = p.z[i];
    const Float4 xs = Splat(xi), ys = Splat(yi), zs = Splat(zi), r2s = Splat(p.radius2);
    int found = 0;
    for (; group != groupsEnd; ++group) {
        const int j = group->first;
        unsigned near;
        if (j + 4 <= p.count) [[likely]] {
            Float4 dx = xs - Load4(p.x + j), dy = ys - Load4(p.y + j), dz = zs - Load4(p.z + j);
            near = LessMask(dx * dx + dy * dy + dz * dz, r2s);
        } else {
            near = 0;
            for (int lane = 0; j + lane < p.count; ++lane) {
                float dx = xi - p.x[j + lane], dy = yi - p.y[j + lane], dz = zi - p.z[j + lane];
                near |= dx * dx + dy * dy + dz * dz < p.radius2 ? 1u << lane : 0u;
            }
        }
        const unsigned self = static_cast<unsigned>(i - j);
        near &= group->lanes & ~((self < 4u ? 1u : 0u) << (self & 3u));
        StoreInt4(list + std::min(found, limit), SplatInt(j) + LoadInt4(kPacking.lanes[near]));
        found += kPacking.count[near];
    }
    return found;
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
    ResizeTo(_keysNext, count);
    ResizeTo(_orderNext, count);
    const int chunks = (count + kChunk - 1) / kChunk;
    float* const chunkBounds = ResizeTo(_chunkBounds, chunks * 6);
    pool.ParallelFor(count, kChunk, [&](int begin, int end) {
        float lo[3] = {x[begin], y[begin], z[begin]};
        float hi[3] = {lo[0], lo[1], lo[2]};
        for (int i = begin; i < end; ++i) {
            lo[0] = std::min(lo[0], x[i]), hi[0] = std::max(hi[0], x[i]);
            lo[1] = std::min(lo[1], y[i]), hi[1] = std::max(hi[1], y[i]);
            lo[2] = std::min(lo[2], z[i]), hi[2] = std::max(hi[2], z[i]);
        }
        float* out = chunkBounds + begin / kChunk * 6;
        std::copy(lo, lo + 3, out);
        std::copy(hi, hi + 3, out + 3);
    });
    float lo[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
    float hi[3] = {-lo[0], -lo[0], -lo[0]};
    for (const float* bounds = chunkBounds; bounds != chunkBounds + chunks * 6; bounds += 6) {
        for (int a = 0; a < 3; ++a)
            lo[a] = std::min(lo[a], bounds[a]), hi[a] = std::max(hi[a], bounds[3 + a]);
    }
    // Cells are a kernel radius high and deep but only a share of it wide: a row of cells within
    // reach along x is then barely wider than the kernel.
    const float inv[3] = {kXCellsPerRadius / cellSize, 1.0f / cellSize, 1.0f / cellSize};
    std::uint32_t dims[3];
    for (int a = 0; a < 3; ++a) {
        dims[a] = count > 0 ? std::clamp(static_cast<std::uint32_t>((hi[a] - lo[a]) * inv[a]) + 1, 1u,
                                         kMaxCellsPerAxis)
                            : 1u;
    }
    const std::uint32_t nx = _nx = dims[0], ny = _ny = dims[1], nz = _nz = dims[2];
    std::uint32_t* const keys = ResizeTo(_keys, count);
    int* const order = ResizeTo(_order, count);
    int* const histograms = ResizeTo(_histogram, SortChunks(count) * kRadixSize);
    // The keys, and each chunk's histogram of their lowest digit for the first radix pass.
    pool.ParallelFor(count, kSortChunk, [&](int begin, int end) {
        int* histogram = histograms + begin / kSortChunk * kRadixSize;
        std::fill(histogram, histogram + kRadixSize, 0);
        for (int i = begin; i < end; ++i) {
            // Truncation floors: a particle is never below the box's low corner.
            const std::uint32_t cx = std::min(static_cast<std::uint32_t>((x[i] - lo[0]) * inv[0]), nx - 1);
            const std::uint32_t cy = std::min(static_cast<std::uint32_t>((y[i] - lo[1]) * inv[1]), ny - 1);
            const std::uint32_t cz = std::min(static_cast<std::uint32_t>((z[i] - lo[2]) * inv[2]), nz - 1);
            const std::uint32_t key = (cz * ny + cy) * nx + cx;
            keys[i] = key;
            order[i] = i;
            ++histogram[key & (kRadixSize - 1)];
        }
    });
    RadixSort(pool);
}

// A least-significant-digit radix sort on the pool: each chunk counts its digits, the counts are
// turned into each chunk's first slot per digit (digits in order, chunks in order within a digit,
// so equal keys keep their order), and each chunk scatters its own particles.
void NeighbourGrid::RadixSort(WorkerPool& pool) {
    const std::uint32_t maxKey = _nx * _ny * _nz - 1;
    const int chunks = SortChunks(_count);
    int* const histograms = _histogram.data();
    for (int shift = 0; shift < 32 && (maxKey >> shift) != 0; shift += kRadixBits) {
        const std::uint32_t* const keys = _keys.data();
        const int* const order = _order.data();
        std::uint32_t* const keysNext = _keysNext.data();
        int* const orderNext = _orderNext.data();
        if (shift > 0) {
            pool.ParallelFor(_count, kSortChunk, [&](int begin, int end) {
                int* histogram = histograms + begin / kSortChunk * kRadixSize;
                std::fill(histogram, histogram + kRadixSize, 0);
                for (int i = begin; i < end; ++i) ++histogram[(keys[i] >> shift) & (kRadixSize - 1)];
            });
        }
        int sum = 0;
        for (int digit = 0; digit < kRadixSize; ++digit) {
            for (int c = 0; c < chunks; ++c) sum += std::exchange(histograms[c * kRadixSize + digit], sum);
        }
        pool.ParallelFor(_count, kSortChunk, [&](int begin, int end) {
            int* slots = histograms + begin / kSortChunk * kRadixSize;
            for (int i = begin; i < end; ++i) {
                const int slot = slots[(keys[i] >> shift) & (kRadixSize - 1)]++;
                keysNext[slot] = keys[i];
                orderNext[slot] = order[i];
            }
        });
        _keys.swap(_keysNext);
        _order.swap(_orderNext);
    }
}

void NeighbourGrid::FindRuns(WorkerPool& pool) {
    const int cells = CountCells(pool);
    NumberCells(pool, cells);
    FindCellRuns(pool, cells);
    CutGroups(pool, cells);
}

int NeighbourGrid::CountCells(WorkerPool& pool) {
    const std::uint32_t* const keys = _keys.data();
    int* const chunkCells = ResizeTo(_chunkCells, SortChunks(_count));
    pool.ParallelFor(_count, kSortChunk, [&](int begin, int end) {
        int found = begin == 0 || keys[begin] != keys[begin - 1];
        for (int i = begin + 1; i < end; ++i) found += keys[i] != keys[i - 1];
        chunkCells[begin / kSortChunk] = found;
    });
    return ExclusivePrefixSum(chunkCells, SortChunks(_count));
}

void NeighbourGrid::NumberCells(WorkerPool& pool, int cells) {
    const std::uint32_t* const keys = _keys.data();
    const int* const chunkCells = _chunkCells.data();
    int* const particleCell = ResizeTo(_particleCell, _count);
    int* const cellStart = ResizeTo(_cellStart, cells + 1);
    std::uint32_t* const cellKeys = ResizeTo(_cellKeys, cells);
    pool.ParallelFor(_count, kSortChunk, [&](int begin, int end) {
        int cell = chunkCells[begin / kSortChunk] - 1;
        for (int i = begin; i < end; ++i) {
            if (i == 0 || keys[i] != keys[i - 1]) {
                ++cell;
                cellStart[cell] = i;
                cellKeys[cell] = keys[i];
            }
            particleCell[i] = cell;
        }
    });
    cellStart[cells] = _count;
}

// For each of the nine rows around a cell, the first occupied cell at or after the row's start
// and the first after its end only move forward as the cell number grows: each chunk of cells
// finds them once by bisection and then walks nine cursors forward.
void NeighbourGrid::FindCellRuns(WorkerPool& pool, int cells) {
    const std::uint32_t* const cellKeys = _cellKeys.data();
    const int* const cellStart = _cellStart.data();
    Run* const runs = ResizeTo(_runs, cells * kRows);
    int* const groupCounts = ResizeTo(_groupStart, cells + 1);
    const long long nx = _nx, ny = _ny, nz = _nz, slab = nx * ny;
    pool.ParallelFor(cells, kCellChunk, [&](int begin, int end) {
        int cursorBegin[kRows], cursorEnd[kRows];
        for (int c = begin; c < end; ++c) {
            const long long key = cellKeys[c], cx = key % nx, cy = key / nx % ny, cz = key / slab;
            Run* const cellRuns = runs + c * kRows;
            int groups = 0;
            for (int r = 0; r < kRows; ++r) {
                const int dy = r % 3 - 1, dz = r / 3 - 1;
                const long long base = key - cx + dy * nx + dz * slab;
                const long long first = base + std::max(cx - kXCellsPerRadius, 0ll);
                const long long last = base + std::min(cx + kXCellsPerRadius, nx - 1);
                int& b = cursorBegin[r];
                int& e = cursorEnd[r];
                if (c == begin) {
                    b = static_cast<int>(std::lower_bound(cellKeys, cellKeys + cells, std::max(first, 0ll)) -
                                         cellKeys);
                    e = b;
                }
                cellRuns[r] = {0, 0};
                if (cy + dy < 0 || cy + dy >= ny || cz + dz < 0 || cz + dz >= nz) continue;
                while (b < cells && cellKeys[b] < first) ++b;
                e = std::max(e, b);
                while (e < cells && cellKeys[e] <= last) ++e;
                cellRuns[r] = {cellStart[b], cellStart[e]};
                groups += (cellRuns[r].end - cellRuns[r].begin + 3) / 4;
            }
            groupCounts[c] = groups;
        }
    });
}

// Each cell's candidates as one sequence of groups of four, so a particle's scan is one loop.
void NeighbourGrid::CutGroups(WorkerPool& pool, int cells) {
    int* const groupStart = _groupStart.data();
    const int groups = ExclusivePrefixSum(groupStart, cells);
    groupStart[cells] = groups;
    const Run* const runs = _runs.data();
    CandidateGroup* const cellGroups = ResizeTo(_groups, groups);
    pool.ParallelFor(cells, kCellChunk, [&](int begin, int end) {
        for (int c = begin; c < end; ++c) {
            CandidateGroup* out = cellGroups + groupStart[c];
            for (const Run* run = runs + c * kRows; run != runs + (c + 1) * kRows; ++run) {
                if (run->begin == run->end) continue;
                for (int j = run->begin; j < run->end; j += 4) *out++ = {j, 15u};
                out[-1].lanes = kLanesBelow[run->end - out[-1].first];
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
    // from the start of it. A list may be written eight entries past its limit before it is closed,
    // and every list starts at a multiple of four.
    const int pad = padding > 4 ? 8 : 4;
    const size_t stride = static_cast<size_t>((limit + pad - 1) / pad * pad) + 8;
    _lists.resize(static_cast<size_t>(count) * stride);
    size_t* const starts = ResizeTo(_starts, count);
    int* const counts = ResizeTo(_counts, count);
    int* const chunkDropped = ResizeTo(_chunkDropped, (count + kChunk - 1) / kChunk);
    int* const lists = _lists.data();
    const int* const particleCell = _particleCell.data();
    const CandidatePositions positions{x, y, z, count, radius * radius};
    // Lists for eight-lane readers are scanned eight lanes wide where the processor can; both scans
    // find the same lists.
    static const ScanFunction wide = ProcessorHasAvx2() ? WideCandidateScan() : nullptr;
    const ScanFunction scan = pad == 8 && wide ? wide : &ScanFour;
    pool.ParallelFor(count, kChunk, [&](int begin, int end) {
        const CandidateGroup* const cellGroups = _groups.data();
        const int* const groupStart = _groupStart.data();
        const size_t region = stride * static_cast<size_t>(begin);
        int* const out = lists + region;
        const int full = limit;
        int dropped = 0;
        int cursor = 0;
        for (int i = begin; i < end; ++i) {
            const int cell = particleCell[i];
            int* const list = out + cursor;
            const int found = scan(positions, i, cellGroups + groupStart[cell],
                                   cellGroups + groupStart[cell + 1], list, full);
            const int kept = std::min(found, full);
            dropped += found - kept;
            // Readers take pad entries at a time: the list is padded to a multiple of it with
            // entries naming the particle itself.
            const int padded = (kept + pad - 1) / pad * pad;
            std::fill(list + kept, list + padded, i);
            starts[i] = region + static_cast<size_t>(cursor);
            counts[i] = kept;
            cursor += padded;
        }
        chunkDropped[begin / kChunk] = dropped;
    });
    _dropped = 0;
    for (int d : _chunkDropped) _dropped += d;
}

}  // namespace Engine::Fluid
