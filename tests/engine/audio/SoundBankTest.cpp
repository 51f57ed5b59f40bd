#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/SoundBank.h"

namespace {

using Engine::SoundBank;
using Engine::SoundBuffer;

std::array<std::atomic<int>, 3> made;

// Sound i lasts (i + 1) / 10 s, so a buffer tells which maker filled its slot.
template <int I>
SoundBuffer Make(int rate) {
    ++made[I];
    if (I == 1) std::this_thread::sleep_for(std::chrono::milliseconds(20));  // caught in the making
    return SoundBuffer(rate, (I + 1) / 10.0f);
}

class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& count : made) count = 0;
    }
};

TEST_F(SoundBankTest, EverySoundIsMadeOnceWhicheverThreadGetsToItFirst) {
    for (int round = 0; round < 20; ++round) {
        SetUp();
        {
            SoundBank bank(8000, {&Make<0>, &Make<1>, &Make<2>});
            // Asked in reverse: the last is made here or by the worker, the middle one often waited for.
            for (size_t i = bank.size(); i-- > 0;) {
                EXPECT_EQ(bank.Get(i).size(), static_cast<size_t>(800 * (i + 1))) << "round " << round;
                EXPECT_TRUE(bank.IsReady(i));
            }
        }
        for (const auto& count : made) EXPECT_EQ(count.load(), 1) << "round " << round;
    }
}

}  // namespace
