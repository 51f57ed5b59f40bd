// The dropdown: value rules, and picking an option through pointer input.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"

namespace {

class DropdownTest : public HoneyTest::UiFixture {
protected:
    // The box covers x 100..500 and y 1000..1080, so a tap at (300, 1040) lands in its middle. The
    // listener is added after the options, so changes holds only what the tests themselves cause.
    Engine::Dropdown* dropdown = nullptr;
    Engine::TextLabel* caption = nullptr;
    std::vector<int> changes;

    void SetUp() override {
        UiFixture::SetUp();
        auto* box = Make("Levels", canvas, {100, 1000, 400, 80});
        caption = Make<Engine::TextLabel>("Caption", box, {0, 0, 400, 80});
        dropdown = box->gameObject().AddComponent<Engine::Dropdown>();
        dropdown->captionText = caption;
        dropdown->AddOptions({"1", "2", "3"});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
        runtime.Step();
    }
};

// With three options, 7 is held at index 2 and notifies; setting 2 again is no change; -4 is held
// at 0 and notifies. The silent set to 1 still updates the caption but adds nothing to changes.
TEST_F(DropdownTest, ValueIsHeldWithinTheOptionsAndNotifiesOnlyOnChange) {
    EXPECT_EQ(caption->text, "1");
    dropdown->SetValue(7);
    dropdown->SetValue(2);
    dropdown->SetValue(-4);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
    EXPECT_EQ(caption->text, "2");
    // With no options left, the value falls back to 0 and the caption to an empty text.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "");
}

TEST_F(DropdownTest, ClickingOpensTheListBelowAndClickingAnOptionSelectsIt) {
    Tap(1, {300, 1040});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Rows of 80 below the box: "1" at y 920..1000, "2" at 840..920, "3" at 760..840.
    Tap(1, {300, 800});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text, "3");
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

TEST_F(DropdownTest, AClickBesideTheListClosesItWithoutAChange) {
    Tap(1, {300, 1040});
    // This point lies outside both the box and the rows below it.
    Tap(1, {900, 200});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());
    Tap(1, {300, 800});  // the list is gone: nothing there now
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, WithoutRoomBelowTheListOpensAbove) {
    // The box now covers y 100..180. Three rows of 80 need 240 units, but only 100 remain below
    // it, so the list takes y 180..420 instead.
    dropdown->GetComponent<Engine::RectTransform>()->anchoredPosition = {100, 100};
    Tap(1, {300, 140});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap(1, {300, 200});  // first row just above the box: 180..260 holds "3"; "1" is the top row
    EXPECT_EQ(dropdown->value(), 2);
    // Picking an option closed the list, so the box has to be tapped again before the next pick.
    Tap(1, {300, 140});
    Tap(1, {300, 380});  // top row 340..420
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(DropdownTest, ANonInteractableDropdownDoesNotOpen) {
    dropdown->SetInteractable(false);
    Tap(1, {300, 1040});
    EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
