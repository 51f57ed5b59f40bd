#include "engine/fluid/NeighbourGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/fluid/Float4.h"

namespace Engine::Fluid {

namespace {
constexpr int kChunk = 512;
constexpr int kMaxCellsPerAxis = 1500;  // keeps x * y * z cell numbers inside 32 bits
constexpr int kRadixBits = 8;
constexpr int kPadding = 4;  // list entries past the end naming the particle itself
constexpr int kRadixSize = 1 << kRadixBits;

size_t Bytes(const auto& v) {
    return v.capacity() * sizeof(v[0]);
}
}  // namespace

size_t NeighbourGrid::MemoryBytes() const {
    return Bytes(_keys) + Bytes(_keysNext) + Bytes(_order) + Bytes(_orderNext) + Bytes(_histogram) +
           Bytes(_chunkBounds) + Bytes(_cellStart) + Bytes(_particleCell) + Bytes(_runs) + Bytes(_lists) +
           Bytes(_counts) + Bytes(_chunkDropped);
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
    float inv = 1.0f / cellSize;
    int dims[3];
    for (int a = 0; a < 3; ++a) {
        dims[a] =
            count > 0 ? std::clamp(static_cast<int>((hi[a] - lo[a]) * inv) + 1, 1, kMaxCellsPerAxis) : 1;
    }
    _nx = dims[0], _ny = dims[1], _nz = dims[2];
    pool.ParallelFor(count, kChunk, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            int cx = std::min(static_cast<int>((x[i] - lo[0]) * inv), _nx - 1);
            int cy = std::min(static_cast<int>((y[i] - lo[1]) * inv), _ny - 1);
            int cz = std::min(static_cast<int>((z[i] - lo[2]) * inv), _nz - 1);
            _keys[static_cast<size_t>(i)] = (static_cast<std::uint32_t>(cz) * _ny + cy) * _nx + cx;
            _order[static_cast<size_t>(i)] = i;
        }
    });
    RadixSort();
}

void NeighbourGrid::RadixSort() {
    std::uint32_t maxKey = static_cast<std::uint32_t>(_nx) * _ny * _nz - 1;
    _histogram.resize(kRadixSize);
    for (int shift = 0; shift < 32 && (maxKey >> shift) != 0; shift += kRadixBits) {
        std::fill(_histogram.begin(), _histogram.end(), 0);
        for (int i = 0; i < _count; ++i)
            ++_histogram[(_keys[static_cast<size_t>(i)] >> shift) & (kRadixSize - 1)];
        int sum = 0;
        for (int& bucket : _histogram) {
            int c = bucket;
            bucket = sum;
            sum += c;
        }
        for (int i = 0; i < _count; ++i) {
            std::uint32_t key = _keys[static_cast<size_t>(i)];
            size_t slot = static_cast<size_t>(_histogram[(key >> shift) & (kRadixSize - 1)]++);
            _keysNext[slot] = key;
            _orderNext[slot] = _order[static_cast<size_t>(i)];
        }
        _keys.swap(_keysNext);
        _order.swap(_orderNext);
    }
}

void NeighbourGrid::FindRuns() {
    size_t n = static_cast<size_t>(_count);
    _particleCell.resize(n);
    _cellStart.clear();
    for (int i = 0; i < _count; ++i) {
        if (i == 0 || _keys[static_cast<size_t>(i)] != _keys[static_cast<size_t>(i) - 1])
            _cellStart.push_back(i);
        _particleCell[static_cast<size_t>(i)] = static_cast<int>(_cellStart.size()) - 1;
    }
    int cells = static_cast<int>(_cellStart.size());
    _cellStart.push_back(_count);
    _runs.resize(static_cast<size_t>(cells) * 18);
    // For each of the nine rows around a cell, the first occupied cell at or after the row's start
    // and after its end only move forward as the cell number grows, so nine cursors find all runs.
    int cursorBegin[9] = {};
    int cursorEnd[9] = {};
    long long row = _nx, slab = static_cast<long long>(_nx) * _ny;
    for (int c = 0; c < cells; ++c) {
        long long key = _keys[static_cast<size_t>(_cellStart[static_cast<size_t>(c)])];
        int cx = static_cast<int>(key % _nx);
        int cy = static_cast<int>((key / row) % _ny);
        int cz = static_cast<int>(key / slab);
        int* runs = &_runs[static_cast<size_t>(c) * 18];
        for (int r = 0; r < 9; ++r) {
            int dy = r % 3 - 1, dz = r / 3 - 1;
            runs[2 * r] = runs[2 * r + 1] = 0;
            if (cy + dy < 0 || cy + dy >= _ny || cz + dz < 0 || cz + dz >= _nz) continue;
            long long base = key - cx + dy * row + dz * slab;
            long long first = base + std::max(cx - 1, 0), last = base + std::min(cx + 1, _nx - 1);
            int& b = cursorBegin[r];
            while (b < cells && _keys[static_cast<size_t>(_cellStart[static_cast<size_t>(b)])] < first) ++b;
            int& e = cursorEnd[r];
            e = std::max(e, b);
            while (e < cells && _keys[static_cast<size_t>(_cellStart[static_cast<size_t>(e)])] <= last) ++e;
            runs[2 * r] = _cellStart[static_cast<size_t>(b)];
            runs[2 * r + 1] = _cellStart[static_cast<size_t>(e)];
        }
    }
}

void NeighbourGrid::BuildLists(WorkerPool& pool, const float* x, const float* y, const float* z, float radius,
                               int maxNeighbours) {
    FindRuns();
    size_t n = static_cast<size_t>(_count);
    int limit = std::max(maxNeighbours, 1);
    // A spare slot takes the writes of a full list, and three more pad it to a multiple of four.
    _stride = static_cast<size_t>(limit) + kPadding;
    _lists.resize(n * _stride);
    _counts.resize(n);
    int chunks = (_count + kChunk - 1) / kChunk;
    _chunkDropped.assign(static_cast<size_t>(chunks), 0);
    const float r2 = radius * radius;
    pool.ParallelFor(_count, kChunk, [&](int begin, int end) {
        int dropped = 0;
        for (int i = begin; i < end; ++i) {
            const int* runs = &_runs[static_cast<size_t>(_particleCell[static_cast<size_t>(i)]) * 18];
            int* list = &_lists[static_cast<size_t>(i) * _stride];
            const float xi = x[i], yi = y[i], zi = z[i];
            const Float4 xs = Splat(xi), ys = Splat(yi), zs = Splat(zi);
            int found = 0;
            // Every candidate is written at the next free slot and kept only when near, so the
            // loop never branches on a candidate; the spare slot absorbs writes past the limit.
            auto take = [&](int j, bool near) {
                list[std::min(found, limit)] = j;
                found += near && j != i;
            };
            for (int r = 0; r < 9; ++r) {
                int j = runs[2 * r];
                const int last = runs[2 * r + 1];
                for (; j + 4 <= last; j += 4) {
                    Float4 dx = xs - Load4(x + j), dy = ys - Load4(y + j), dz = zs - Load4(z + j);
                    Float4 d2 = dx * dx + dy * dy + dz * dz;
                    for (int lane = 0; lane < 4; ++lane) take(j + lane, d2[lane] < r2);
                }
                for (; j < last; ++j) {
                    float dx = xi - x[j], dy = yi - y[j], dz = zi - z[j];
                    take(j, dx * dx + dy * dy + dz * dz < r2);
                }
            }
            int kept = std::min(found, limit);
            dropped += found - kept;
            std::fill(list + kept, list + kept + kPadding, i);
            _counts[static_cast<size_t>(i)] = kept;
        }
        _chunkDropped[static_cast<size_t>(begin / kChunk)] = dropped;
    });
    _dropped = 0;
    for (int d : _chunkDropped) _dropped += d;
}

}  // namespace Engine::Fluid
