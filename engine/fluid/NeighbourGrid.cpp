#include "engine/fluid/NeighbourGrid.h"

#include <algorithm>
#include <array>
#include <bit>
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
constexpr int kGroupBuffer = 512;    // groups of four candidates a list chunk cuts at once
constexpr int kSortChunk = 1024;
constexpr int kRadixSize = 1 << kRadixBits;
constexpr int kBucketChunk = 4;
constexpr int kBucketChunks = kRadixSize / kBucketChunk;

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

/// Stable radix sort of [begin, end) by the key bits below `bits`, from the in arrays into the out
/// arrays; both ranges are scratch. Digits are at most kRadixBits wide, so the counters of a small
/// bucket with few bits to sort by cost little.
void RadixSortRange(std::uint32_t* keysIn, int* orderIn, std::uint32_t* keysOut, int* orderOut, int begin,
                    int end, int bits) {
    std::uint32_t* from = keysIn;
    std::uint32_t* to = keysOut;
    int* fromOrder = orderIn;
    int* toOrder = orderOut;
    for (int shift = 0; shift < bits && end - begin > 1; shift += kRadixBits) {
        const int digits = 1 << std::min(kRadixBits, bits - shift);
        const std::uint32_t mask = static_cast<std::uint32_t>(digits - 1);
        std::array<int, kRadixSize> slots;
        std::fill(slots.begin(), slots.begin() + digits, 0);
        for (int i = begin; i < end; ++i) ++slots[(from[i] >> shift) & mask];
        ExclusivePrefixSum(slots.data(), digits);
        for (int i = begin; i < end; ++i) {
            const int slot = begin + slots[(from[i] >> shift) & mask]++;
            to[slot] = from[i];
            toOrder[slot] = fromOrder[i];
        }
        std::swap(from, to);
        std::swap(fromOrder, toOrder);
    }
    if (from != keysOut) {
        std::copy(from + begin, from + end, keysOut + begin);
        std::copy(fromOrder + begin, fromOrder + end, orderOut + begin);
    }
}

/// A [begin, end) run of sorted particles: the occupied cells of one row within reach.
struct Run {
    int begin;
    int end;
};

// The runs of the nine rows around a cell. Each row's first occupied cell at or after the row's
// start and the first after its end only move forward as the cell number grows: a chunk of
// particles finds them once by bisection and then walks the cursors forward.
struct RowCursors {
    const std::uint32_t* cellKeys;
    const int* cellStart;
    int cells;
    long long nx, ny, nz;
    int begin[kRows];
    int end[kRows];

    void Start(std::uint32_t key) {
        const long long slab = nx * ny;
        for (int r = 0; r < kRows; ++r) {
            const long long first = static_cast<long long>(key) - key % nx + (r % 3 - 1) * nx +
                                    (r / 3 - 1) * slab +
                                    std::max(static_cast<long long>(key % nx) - kXCellsPerRadius, 0ll);
            begin[r] = end[r] = static_cast<int>(
                std::lower_bound(cellKeys, cellKeys + cells, std::max(first, 0ll)) - cellKeys);
        }
    }

    /// The runs of the cell with this key, for rows inside the grid; returns how many.
    int Runs(std::uint32_t key, Run* runs) {
        const long long cx = key % nx, cy = key / nx % ny, cz = key / (nx * ny);
        int found = 0;
        for (int r = 0; r < kRows; ++r) {
            const int dy = r % 3 - 1, dz = r / 3 - 1;
            if (cy + dy < 0 || cy + dy >= ny || cz + dz < 0 || cz + dz >= nz) continue;
            const long long base = static_cast<long long>(key) - cx + dy * nx + dz * nx * ny;
            const long long first = base + std::max(cx - kXCellsPerRadius, 0ll);
            const long long last = base + std::min(cx + kXCellsPerRadius, nx - 1);
            int& b = begin[r];
            int& e = end[r];
            while (b < cells && cellKeys[b] < first) ++b;
            e = std::max(e, b);
            while (e < cells && cellKeys[e] <= last) ++e;
            if (b != e) runs[found++] = {cellStart[b], cellStart[e]};
        }
        return found;
    }
};

/// Groups of four candidates in the runs.
int GroupCount(const Run* runs, int runCount) {
    int groups = 0;
    for (const Run* run = runs; run != runs + runCount; ++run) groups += (run->end - run->begin + 3) / 4;
    return groups;
}

/// Cuts the runs into groups of four at out, which has room for all of them.
void CutGroups(const Run* runs, int runCount, CandidateGroup* out) {
    for (const Run* run = runs; run != runs + runCount; ++run) {
        for (int j = run->begin; j < run->end; j += 4) *out++ = {j, 15u};
        out[-1].lanes = kLanesBelow[run->end - out[-1].first];
    }
}

/// Cuts the runs into groups of four, skipping the first `skip` groups, into at most `room` groups at
/// out; returns how many it wrote.
int CutGroups(const Run* runs, int runCount, int skip, CandidateGroup* out, int room) {
    int written = 0;
    for (const Run* run = runs; run != runs + runCount; ++run) {
        const int groups = (run->end - run->begin + 3) / 4;
        if (skip >= groups) {
            skip -= groups;
            continue;
        }
        for (int g = skip; g < groups; ++g) {
            if (written == room) return written;
            const int first = run->begin + 4 * g;
            out[written++] = {first, kLanesBelow[std::min(run->end - first, 4)]};
        }
        skip = 0;
    }
    return written;
}
}  // namespace

size_t NeighbourGrid::MemoryBytes() const {
    return Bytes(_keys) + Bytes(_keysNext) + Bytes(_order) + Bytes(_orderNext) + Bytes(_histogram) +
           Bytes(_bucketStart) + Bytes(_chunkBounds) + Bytes(_cellStart) + Bytes(_cellKeys) + Bytes(_lists) +
           Bytes(_starts) + Bytes(_counts) + Bytes(_chunkDropped) + Bytes(_chunkCells);
}

void NeighbourGrid::Sort(WorkerPool& pool, const float* x, const float* y, const float* z, int count,
                         float cellSize) {
    _count = count;
    ResizeTo(_keysNext, count);
    ResizeTo(_orderNext, count);
    // The bounding box, from each sort chunk's: a box costs little per particle, so few large chunks.
    const int chunks = SortChunks(count);
    float* const chunkBounds = ResizeTo(_chunkBounds, chunks * 6);
    pool.ParallelFor(count, kSortChunk, [&](int begin, int end) {
        float lo[3] = {x[begin], y[begin], z[begin]};
        float hi[3] = {lo[0], lo[1], lo[2]};
        for (int i = begin; i < end; ++i) {
            lo[0] = std::min(lo[0], x[i]), hi[0] = std::max(hi[0], x[i]);
            lo[1] = std::min(lo[1], y[i]), hi[1] = std::max(hi[1], y[i]);
            lo[2] = std::min(lo[2], z[i]), hi[2] = std::max(hi[2], z[i]);
        }
        float* out = chunkBounds + begin / kSortChunk * 6;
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
    ResizeTo(_order, count);
    int* const histograms = ResizeTo(_histogram, SortChunks(count) * kRadixSize);
    const int topShift = std::max(static_cast<int>(std::bit_width(nx * ny * nz - 1)) - kRadixBits, 0);
    // The keys, and each chunk's histogram of their top digit.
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
            ++histogram[key >> topShift];
        }
    });
    ScatterByTopDigit(pool, topShift);
    SortBuckets(pool, topShift);
}

// Each chunk counted its top digits; the counts become each chunk's first slot per digit (digits in
// order, chunks in order within a digit, so equal keys keep their order) and each chunk moves its
// own particles there. The particles were in cell order a substep ago, so a chunk's particles share
// a few digits and its writes stay together rather than contend for cache lines with other chunks'.
void NeighbourGrid::ScatterByTopDigit(WorkerPool& pool, int topShift) {
    const int chunks = SortChunks(_count);
    int* const histograms = _histogram.data();
    int* const bucketStart = ResizeTo(_bucketStart, kRadixSize + 1);
    int sum = 0;
    for (int digit = 0; digit < kRadixSize; ++digit) {
        bucketStart[digit] = sum;
        for (int c = 0; c < chunks; ++c) sum += std::exchange(histograms[c * kRadixSize + digit], sum);
    }
    bucketStart[kRadixSize] = sum;
    const std::uint32_t* const keys = _keys.data();
    std::uint32_t* const keysNext = _keysNext.data();
    int* const orderNext = _orderNext.data();
    pool.ParallelFor(_count, kSortChunk, [&](int begin, int end) {
        int* slots = histograms + begin / kSortChunk * kRadixSize;
        for (int i = begin; i < end; ++i) {
            const int slot = slots[keys[i] >> topShift]++;
            keysNext[slot] = keys[i];
            orderNext[slot] = i;
        }
    });
}

// Each bucket of one top digit is sorted on its own by the bits below it, from the scattered arrays
// into the final ones: a bucket is small and its particles near each other, so its sort stays in
// the cache of the thread that runs it. No cell spans two buckets, so each chunk of buckets counts
// its occupied cells too.
void NeighbourGrid::SortBuckets(WorkerPool& pool, int topShift) {
    const int* const bucketStart = _bucketStart.data();
    std::uint32_t* const keysIn = _keysNext.data();
    int* const orderIn = _orderNext.data();
    std::uint32_t* const keysOut = _keys.data();
    int* const orderOut = _order.data();
    int* const chunkCells = ResizeTo(_chunkCells, kBucketChunks);
    pool.ParallelFor(kRadixSize, kBucketChunk, [&](int first, int last) {
        for (int b = first; b < last; ++b) {
            RadixSortRange(keysIn, orderIn, keysOut, orderOut, bucketStart[b], bucketStart[b + 1], topShift);
        }
        const int begin = bucketStart[first], end = bucketStart[last];
        int cells = begin < end;
        for (int i = begin + 1; i < end; ++i) cells += keysOut[i] != keysOut[i - 1];
        chunkCells[first / kBucketChunk] = cells;
    });
    _cells = ExclusivePrefixSum(chunkCells, kBucketChunks);
}

// The first particle and key of each occupied cell, numbered from each chunk of buckets' first.
void NeighbourGrid::NumberCells(WorkerPool& pool) {
    const std::uint32_t* const keys = _keys.data();
    const int* const bucketStart = _bucketStart.data();
    const int* const chunkCells = _chunkCells.data();
    int* const cellStart = ResizeTo(_cellStart, _cells + 1);
    std::uint32_t* const cellKeys = ResizeTo(_cellKeys, _cells);
    pool.ParallelFor(kRadixSize, kBucketChunk, [&](int first, int last) {
        int cell = chunkCells[first / kBucketChunk];
        const int begin = bucketStart[first], end = bucketStart[last];
        for (int i = begin; i < end; ++i) {
            if (i == begin || keys[i] != keys[i - 1]) {
                cellStart[cell] = i;
                cellKeys[cell] = keys[i];
                ++cell;
            }
        }
    });
    cellStart[_cells] = _count;
}

void NeighbourGrid::BuildLists(WorkerPool& pool, const float* x, const float* y, const float* z, float radius,
                               int maxNeighbours, int padding) {
    NumberCells(pool);
    const int cells = _cells;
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
    const std::uint32_t* const keys = _keys.data();
    const CandidatePositions positions{x, y, z, count, radius * radius};
    const RowCursors cursorsAt{_cellKeys.data(), _cellStart.data(), cells, _nx, _ny, _nz, {}, {}};
    // Lists for eight-lane readers are scanned eight lanes wide where the processor can; both scans
    // find the same lists.
    static const ScanFunction wide = ProcessorHasAvx2() ? WideCandidateScan() : nullptr;
    const ScanFunction scan = pad == 8 && wide ? wide : &ScanFour;
    // A chunk cuts the candidates of each of its cells into groups of four once, in its own buffer,
    // and scans them for each particle of the cell; a cell with more candidates than the buffer holds
    // is scanned a buffer at a time.
    pool.ParallelFor(count, kChunk, [&](int begin, int end) {
        RowCursors cursors = cursorsAt;
        cursors.Start(keys[begin]);
        Run runs[kRows];
        int runCount = 0;
        std::array<CandidateGroup, kGroupBuffer> groups;
        int groupCount = 0;
        const size_t region = stride * static_cast<size_t>(begin);
        int* const out = lists + region;
        int dropped = 0;
        int cursor = 0;
        for (int i = begin; i < end; ++i) {
            if (i == begin || keys[i] != keys[i - 1]) {
                runCount = cursors.Runs(keys[i], runs);
                groupCount = GroupCount(runs, runCount);
                if (groupCount <= kGroupBuffer) CutGroups(runs, runCount, groups.data());
            }
            int* const list = out + cursor;
            int found = 0;
            if (groupCount <= kGroupBuffer) {
                found = scan(positions, i, groups.data(), groups.data() + groupCount, list, limit);
            } else {
                for (int skip = 0; skip < groupCount; skip += kGroupBuffer) {
                    const int cut = CutGroups(runs, runCount, skip, groups.data(), kGroupBuffer);
                    found += scan(positions, i, groups.data(), groups.data() + cut,
                                  list + std::min(found, limit), std::max(limit - found, 0));
                }
            }
            const int kept = std::min(found, limit);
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
