/*
 * Keeps two file-wide totals that grow with CountDraw until Reset zeroes them; they are plain
 * integers without locking, so use one thread.
 */
#include "engine/render/RenderStats.h"

namespace Engine {

namespace {
int drawCalls = 0;
std::int64_t triangles = 0;
}  // namespace

void RenderStats::Reset() {
    drawCalls = 0;
    triangles = 0;
}

void RenderStats::CountDraw(std::int64_t triangleCount) {
    ++drawCalls;
    triangles += triangleCount;
}

int RenderStats::DrawCalls() {
    return drawCalls;
}
std::int64_t RenderStats::Triangles() {
    return triangles;
}

}  // namespace Engine
