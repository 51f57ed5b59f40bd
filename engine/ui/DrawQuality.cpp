/*
 * Holds one process-wide quality setting that the getters read and Set replaces as a whole. Set
 * limits the shares before storing them, so readers can use them unchecked.
 */
#include "engine/ui/DrawQuality.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

struct Quality {
    std::string name = "high";
    float renderScale = 1.0f;
    float particleShare = 1.0f;
};

float Clamped(float share, float least) {
    // The finite test comes first because std::clamp would let a NaN through.
    return std::isfinite(share) ? std::clamp(share, least, 1.0f) : 1.0f;
}

Quality& Current() {
    static Quality quality;
    return quality;
}

}  // namespace

float DrawQuality::renderScale() {
    return Current().renderScale;
}

float DrawQuality::particleShare() {
    return Current().particleShare;
}

const std::string& DrawQuality::name() {
    return Current().name;
}

int DrawQuality::Scaled(int pixels) {
    // Rounds to the nearest pixel: 1080 at 0.75 gives 810, while 1 at 0.25 rounds to 0 and is
    // raised to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * Current().renderScale)));
}

void DrawQuality::Set(std::string name, float renderScale, float particleShare) {
    Current().name = std::move(name);
    Current().renderScale = Clamped(renderScale, MinRenderScale);
    Current().particleShare = Clamped(particleShare, MinParticleShare);
}

void DrawQuality::Reset() {
    Set("high", 1.0f, 1.0f);
}

}  // namespace Engine
