// Keys and gamepad buttons latch the same way: what is fed between two frames
// shows during the next frame, a press and release in one gap still shows both.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace {

using Engine::GamepadButton;
using Engine::Input;
using Engine::KeyCode;

// One step of a sequence. An empty events string feeds nothing, which shows how the state carries
// over into a quiet frame.
struct Frame {
    const char* events;  // fed before the frame, in order: 'd' down, 'u' up
    const char* seen;    // "DHU": down, held, up this frame; '-' where false
};

struct LatchCase {
    const char* name;
    std::vector<Frame> frames;
};

// Each entry in a sequence is one frame. In the tap case "du" arrives in a single gap, so down,
// held and up all show for one frame and the next is blank. In the repeat case a second 'd'
// without a release leaves only held, since the key was already down.
const LatchCase kCases[] = {
    {"PressHoldRelease", {{"d", "DH-"}, {"", "-H-"}, {"u", "--U"}, {"", "---"}}},
    {"TapBetweenTwoFrames", {{"du", "DHU"}, {"", "---"}}},
    {"ReleaseAndPressAgainWhileHeld", {{"d", "DH-"}, {"ud", "DHU"}, {"", "-H-"}}},
    {"RepeatedDownIsNoNewPress", {{"d", "DH-"}, {"d", "-H-"}, {"dd", "-H-"}}},
    {"UpWithoutDownIsNothing", {{"u", "---"}, {"", "---"}}},
};

// Wraps one kind of input behind the same three functions, so every sequence can run unchanged on
// each device.
struct Device {
    const char* name;
    std::function<void()> setUp;
    std::function<void(char)> feed;
    std::function<std::string()> seen;
};

// Builds a three-character string; the order must match the one used in Frame::seen.
std::string Seen(bool down, bool held, bool up) {
    return {down ? 'D' : '-', held ? 'H' : '-', up ? 'U' : '-'};
}

// Both feed functions treat every character other than 'd' as a release, so the sequences should
// hold only 'd' and 'u'.
const Device kDevices[] = {
    {"key", [] {},
     [](char e) { e == 'd' ? Input::FeedKeyDown(KeyCode::Space) : Input::FeedKeyUp(KeyCode::Space); },
     [] {
         return Seen(Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space),
                     Input::GetKeyUp(KeyCode::Space));
     }},
    {"gamepad button", [] { Input::FeedGamepadConnected(false); },
     [](char e) {
         e == 'd' ? Input::FeedGamepadButtonDown(GamepadButton::South)
                  : Input::FeedGamepadButtonUp(GamepadButton::South);
     },
     [] {
         return Seen(Input::GetGamepadButtonDown(GamepadButton::South),
                     Input::GetGamepadButton(GamepadButton::South),
                     Input::GetGamepadButtonUp(GamepadButton::South));
     }},
};

class InputLatchTest : public ::testing::TestWithParam<LatchCase> {
protected:
    // Input keeps its state in static functions shared by the whole process, so it is cleared on
    // both sides of a test.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_P(InputLatchTest, KeysAndGamepadButtonsShowWhatWasFedSinceTheLastFrame) {
    for (const Device& device : kDevices) {
        // Both devices run within one test, so the second must not inherit the state the first
        // left behind.
        Input::Reset();
        device.setUp();
        const auto& frames = GetParam().frames;
        for (size_t i = 0; i < frames.size(); ++i) {
            // Everything is fed before BeginFrame, because that call turns the gathered events
            // into the state seen during the frame.
            for (const char* e = frames[i].events; *e; ++e) device.feed(*e);
            Input::BeginFrame();
            EXPECT_EQ(device.seen(), frames[i].seen) << device.name << ", frame " << i;
        }
    }
}

// The case name becomes part of the test name, so it must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, InputLatchTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Feeds a key and a button in the same gap, then releases only the key. Neighbours that were never
// fed, B and South, must stay up throughout the first frame.
TEST(InputDevicesTest, KeysAndGamepadButtonsLatchApart) {
    Input::Reset();
    Input::FeedGamepadConnected(false);
    Input::FeedKeyDown(KeyCode::A);
    Input::FeedGamepadButtonDown(GamepadButton::East);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::East));
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
    Input::FeedKeyUp(KeyCode::A);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::East));  // the key's release leaves the pad alone
    EXPECT_FALSE(Input::GetGamepadButtonUp(GamepadButton::East));
    // This test does not use the fixture, so it has to clear the shared state itself.
    Input::Reset();
}

}  // namespace
