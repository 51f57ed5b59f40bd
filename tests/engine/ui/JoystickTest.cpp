// The on-screen stick: pointer deflection, capture, one finger at a time, a gamepad's
// left stick, keys, values from code, dead zones and the handle's travel.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"

namespace {

using Engine::Vector2;

// Each test drives one Joystick through fed pointers, keys, gamepad axes or SetValue, then reads
// its Direction and often the knob's anchoredPosition. SetUp builds a round area with a centred
// handle, so positions written as Centre plus an offset turn into a deflection by dividing by 200.
// The sources are ranked: a holding pointer, then a gamepad stick outside its dead zone, then
// keys, then the value from code. Fed keys and axes need a runtime.Step before they are read,
// while Press, Move and Release are checked directly afterwards.
class JoystickTest : public HoneyTest::UiFixture {
protected:
    Engine::Joystick* stick = nullptr;
    Engine::RectTransform* knob = nullptr;
    static constexpr Vector2 Centre{300, 300};  // area 400 x 400 at (100, 100): half-size 200

    void SetUp() override {
        UiFixture::SetUp();
        auto* area = Make("Joystick", canvas, {100, 100, 400, 400});
        area->shape = Engine::ImageShape::Circle;
        knob = Make("Handle", area, {0, 0, 100, 100})->GetComponent<Engine::RectTransform>();
        // Anchors and pivot in the middle make anchoredPosition the offset from the area's centre,
        // so {} is the resting place.
        knob->anchorMin = knob->anchorMax = knob->pivot = {0.5f, 0.5f};
        knob->anchoredPosition = {};
        stick = area->gameObject().AddComponent<Engine::Joystick>();
        stick->handle = knob;
    }
    static void ExpectValue(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }
};

TEST_F(JoystickTest, DeflectionIsTheOffsetOverTheHalfSizeClampedToLengthOne) {
    Press(1, Centre + Vector2{100, 0});
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
    ExpectValue(knob->anchoredPosition, {100, 0});
    Move(1, Centre + Vector2{-60, 80});
    // (-60, 80) / 200 gives (-0.3, 0.4).
    ExpectValue(stick->Direction(), {-0.3f, 0.4f});
    Move(1, Centre + Vector2{900, 1200});  // far outside the area: still held, clamped
    // (900, 1200) / 200 is (4.5, 6) with length 7.5; dividing by that length leaves (0.6, 0.8).
    // The knob follows the clamped value: 0.6 * 200 = 120 and 0.8 * 200 = 160.
    ExpectValue(stick->Direction(), {0.6f, 0.8f});
    ExpectValue(knob->anchoredPosition, {120, 160});
    Release(1, Centre + Vector2{900, 1200});
    ExpectValue(stick->Direction(), {});
    ExpectValue(knob->anchoredPosition, {});
}

TEST_F(JoystickTest, OnlyTheFirstFingerSteers) {
    Press(1, Centre + Vector2{0, 100});
    Press(2, Centre + Vector2{-100, 0});
    Move(2, Centre + Vector2{-200, 0});
    // Finger 1 still gives 100 / 200 upwards; neither the press nor the move of finger 2 shows.
    ExpectValue(stick->Direction(), {0, 0.5f});
    Release(1, Centre);
    Release(2, Centre);
    // Finger 2 was not barred for good: with the stick free again, a new press captures it.
    Press(2, Centre + Vector2{-100, 0});
    ExpectValue(stick->Direction(), {-0.5f, 0});
}

TEST_F(JoystickTest, KeysThenCodeValuesDriveItWhileNoPointerHoldsIt) {
    stick->SetValue({3.0f, 4.0f});
    ExpectValue(stick->Direction(), {0.6f, 0.8f});  // clamped to length 1
    Engine::Input::FeedKeyDown(Engine::KeyCode::LeftArrow);
    Engine::Input::FeedKeyDown(Engine::KeyCode::W);
    runtime.Step();
    // Left and up together are (-1, 1), scaled to length 1, so a diagonal is no stronger than a
    // single key.
    ExpectValue(stick->Direction(), {-0.70710677f, 0.70710677f});
    Press(1, Centre + Vector2{100, 0});
    ExpectValue(stick->Direction(), {0.5f, 0});  // the pointer wins
    Release(1, Centre);
    Engine::Input::FeedKeyUp(Engine::KeyCode::LeftArrow);
    Engine::Input::FeedKeyUp(Engine::KeyCode::W);
    runtime.Step();
    // The value from code was kept while keys and pointer overrode it, and returns once both are
    // gone.
    ExpectValue(stick->Direction(), {0.6f, 0.8f});
    stick->keyboardInput = false;
    Engine::Input::FeedKeyDown(Engine::KeyCode::D);
    runtime.Step();
    // With keyboardInput off the held D key is ignored and the code value still shows.
    ExpectValue(stick->Direction(), {0.6f, 0.8f});
}

TEST_F(JoystickTest, DeadZoneReadsZeroAndHandleRangeLimitsTheKnob) {
    stick->deadZone = 0.2f;
    stick->handleRange = 0.5f;
    Press(1, Centre + Vector2{20, 20});  // length ~0.14
    ExpectValue(stick->Direction(), {});
    Move(1, Centre + Vector2{200, 0});
    ExpectValue(stick->Direction(), {1, 0});
    // handleRange limits only the picture: the direction is a full 1 while the knob travels 200 *
    // 0.5 = 100.
    ExpectValue(knob->anchoredPosition, {100, 0});
}

TEST_F(JoystickTest, TheGamepadStickPastItsDeadZoneIsStretchedBackToZeroToOne) {
    Engine::Input::FeedGamepadConnected(false);
    struct Case {
        Vector2 stick;
        // Worked cases: (-0.36, 0.48) has length 0.6, which reads (0.6 - 0.2) / 0.8 = 0.5 along
        // (-0.6, 0.8), so (-0.3, 0.4). (0.15, 0.1) is about 0.18 long and reads zero, as does a
        // length of exactly 0.2. (1, 1) is longer than 1 and ends clamped to length 1.
        Vector2 expected;
    };
    // Dead zone 0.2: a deflection of length l reads (l - 0.2) / 0.8 along its direction.
    for (const Case& c :
         {Case{{0.0f, 0.0f}, {}}, Case{{0.15f, 0.1f}, {}}, Case{{0.2f, 0.0f}, {}},
          Case{{0.6f, 0.0f}, {0.5f, 0.0f}}, Case{{0.0f, -1.0f}, {0.0f, -1.0f}},
          Case{{-0.36f, 0.48f}, {-0.3f, 0.4f}}, Case{{1.0f, 1.0f}, {0.70710677f, 0.70710677f}}}) {
        Engine::Input::FeedGamepadAxis(Engine::GamepadAxis::LeftX, c.stick.x);
        Engine::Input::FeedGamepadAxis(Engine::GamepadAxis::LeftY, c.stick.y);
        runtime.Step();
        SCOPED_TRACE(testing::Message() << "stick " << c.stick.x << ", " << c.stick.y);
        ExpectValue(stick->Direction(), c.expected);
    }
    stick->gamepadDeadZone = 0.0f;
    // Only Y is fed; X still holds the 1.0 of the last case above.
    Engine::Input::FeedGamepadAxis(Engine::GamepadAxis::LeftY, 0.0f);
    runtime.Step();
    ExpectValue(stick->Direction(), {1.0f, 0.0f});
}

TEST_F(JoystickTest, APointerBeatsTheGamepadWhichBeatsKeysAndCode) {
    stick->SetValue({0.0f, -0.5f});
    Engine::Input::FeedKeyDown(Engine::KeyCode::A);
    Engine::Input::FeedGamepadConnected(false);
    Engine::Input::FeedGamepadAxis(Engine::GamepadAxis::LeftY, 0.6f);
    runtime.Step();
    // (0.6 - 0.2) / 0.8 = 0.5 upwards, ahead of both the held A key and the code value.
    ExpectValue(stick->Direction(), {0.0f, 0.5f});
    Press(1, Centre + Vector2{100, 0});
    ExpectValue(stick->Direction(), {0.5f, 0.0f});
    Release(1, Centre);
    Engine::Input::FeedGamepadAxis(Engine::GamepadAxis::LeftY, 0.1f);  // resting in the dead zone
    runtime.Step();
    // A stick inside its dead zone counts as no input, so the held A key gets its turn.
    ExpectValue(stick->Direction(), {-1.0f, 0.0f});
    Engine::Input::FeedKeyUp(Engine::KeyCode::A);
    Engine::Input::FeedGamepadAxis(Engine::GamepadAxis::LeftY, 0.6f);
    stick->gamepadInput = false;
    runtime.Step();
    ExpectValue(stick->Direction(), {0.0f, -0.5f});
}

TEST_F(JoystickTest, TheKnobShowsTheGamepadStickButNotKeys) {
    Engine::Input::FeedGamepadConnected(false);
    Engine::Input::FeedGamepadAxis(Engine::GamepadAxis::LeftX, 0.6f);
    runtime.Step();
    ExpectValue(knob->anchoredPosition, {100, 0});
    Press(1, Centre + Vector2{0, -50});  // a finger takes over the knob
    ExpectValue(knob->anchoredPosition, {0, -50});
    Release(1, Centre);
    // The axis still reads 0.6, so the knob goes back to the gamepad's 0.5 * 200 = 100 without a
    // new feed.
    ExpectValue(knob->anchoredPosition, {100, 0});
    Engine::Input::FeedGamepadAxis(Engine::GamepadAxis::LeftX, 0.1f);
    runtime.Step();
    ExpectValue(knob->anchoredPosition, {});
    Engine::Input::FeedKeyDown(Engine::KeyCode::D);
    runtime.Step();
    ExpectValue(stick->Direction(), {1, 0});
    // The key steers at full deflection, yet the knob stays at rest.
    ExpectValue(knob->anchoredPosition, {});
}

TEST_F(JoystickTest, AxesReadZeroWithoutAGamepadAndAfterItGoes) {
    Engine::Input::FeedGamepadAxis(Engine::GamepadAxis::LeftX, 1.0f);  // nobody is connected: dropped
    runtime.Step();
    EXPECT_EQ(Engine::Input::GetGamepadAxis(Engine::GamepadAxis::LeftX), 0.0f);
    ExpectValue(stick->Direction(), {});
    Engine::Input::FeedGamepadConnected(false);
    Engine::Input::FeedGamepadAxis(Engine::GamepadAxis::LeftX, 1.0f);
    runtime.Step();
    ExpectValue(stick->Direction(), {1.0f, 0.0f});
    // No zero is fed for the axis; disconnecting alone must clear the 1.0.
    Engine::Input::FeedGamepadDisconnected();
    runtime.Step();
    ExpectValue(stick->Direction(), {});
}

TEST_F(JoystickTest, DisablingReleasesTheStick) {
    Press(1, Centre + Vector2{100, 0});
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->IsHeld());
    ExpectValue(stick->Direction(), {});
    stick->SetEnabled(true);
    // Enabling again does not restore the capture, so a finger that stayed down has to press anew.
    Move(1, Centre + Vector2{150, 0});  // the old finger no longer steers
    ExpectValue(stick->Direction(), {});
}

TEST_F(JoystickTest, ACornerOfTheRoundAreaIsNotPartOfTheStick) {
    // The point is inside the 400 x 400 square but 190 from the centre on both axes, about 269
    // away and beyond the radius of 200.
    Press(1, {110, 110});
    EXPECT_FALSE(stick->IsHeld());
}

}  // namespace
