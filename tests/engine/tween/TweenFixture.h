#pragma once
// A headless runtime at 50 frames per second and a float to tween.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"

namespace TweenTesting {

class TweenFixture : public ::testing::Test {
protected:
    Engine::Runtime runtime{{.frameTime = 0.02f, .fixedDeltaTime = 0.02f}};
    float value = 0.0f;

    Engine::Tween FloatTween(float end, float duration) {
        return Engine::Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                         duration);
    }
    /// Frames stepped until tween is no longer playing (capped at limit).
    int FramesUntilDone(Engine::Tween tween, int limit = 1000) {
        int frames = 0;
        while (tween.IsPlaying() && frames < limit) {
            runtime.Step();
            ++frames;
        }
        return frames;
    }
};

}  // namespace TweenTesting
