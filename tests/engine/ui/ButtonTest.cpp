// Buttons through the event system: click listeners, interactability, the tint of
// each state; and the listener list's rules.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using Engine::Color;
using Engine::SelectionState;

// Listens through a member function and lives on an object of its own, so it can be destroyed
// while the button stays.
class ClickCounter : public Engine::Behaviour {
public:
    int clicks = 0;
    void OnClicked() { ++clicks; }
};

class ButtonTest : public HoneyTest::UiFixture {
protected:
    Engine::Image* image = nullptr;
    Engine::Button* button = nullptr;
    ClickCounter* counter = nullptr;

    void SetUp() override {
        // The base set-up goes first, since the image below is placed on the inherited canvas.
        UiFixture::SetUp();
        // Covers x 100..400 and y 100..200, so taps at (200, 150) hit it while (600, 150) and
        // (700, 700) miss.
        image = Make("Buy", canvas, {100, 100, 300, 100});
        image->color = {1.0f, 1.0f, 1.0f, 1.0f};
        button = image->gameObject().AddComponent<Engine::Button>();
        // Each state gets a different colour, so a tint identifies the state that set it. The
        // image itself is white, which lets the drawn colour equal the tint.
        button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
        button->colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1.0f};
        button->colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
        counter = Engine::GameObject::Create("Listener")->AddComponent<ClickCounter>();
        button->onClick.AddListener<&ClickCounter::OnClicked>(counter);
        runtime.Step();
    }
};

TEST_F(ButtonTest, AClickCallsTheListenersAndRemovingAnEqualPairStopsThem) {
    Tap(1, {200, 150});
    EXPECT_EQ(counter->clicks, 1);
    Tap(1, {600, 150});  // beside the button
    EXPECT_EQ(counter->clicks, 1);
    // The listener is found by its method and object together, so no id has to be kept from
    // AddListener.
    button->onClick.RemoveListener<&ClickCounter::OnClicked>(counter);
    Tap(1, {200, 150});
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

TEST_F(ButtonTest, ANonInteractableButtonOrGroupSwallowsTheClickAndShowsDisabled) {
    button->SetInteractable(false);
    // The tint has changed already, without a frame in between.
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    Tap(1, {200, 150});
    EXPECT_EQ(counter->clicks, 0);
    button->SetInteractable(true);
    auto* group = canvas->gameObject().AddComponent<Engine::CanvasGroup>();
    // The button's own flag is on again here, so it is the group above it that blocks the click.
    group->interactable = false;
    Tap(1, {200, 150});
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_EQ(button->currentState(), SelectionState::Disabled);
    EXPECT_EQ(image->DrawColor(), (Color{0.2f, 0.2f, 0.2f, 0.5f}));
    group->interactable = true;
    runtime.Step();
    EXPECT_EQ(image->tint(), Color::White());
}

TEST_F(ButtonTest, TintFollowsPressAndHover) {
    Press(2, {200, 150});
    EXPECT_EQ(button->currentState(), SelectionState::Pressed);
    EXPECT_EQ(image->DrawColor(), button->colors.pressedColor);
    Move(2, {700, 700});  // dragged off while held
    // A press held outside the button counts as neither pressed nor highlighted, yet it is
    // remembered: coming back shows Pressed again.
    EXPECT_EQ(button->currentState(), SelectionState::Normal);
    Move(2, {200, 150});
    EXPECT_EQ(button->currentState(), SelectionState::Pressed);
    Release(2, {200, 150});  // a lifted finger leaves nothing hovered
    EXPECT_EQ(button->currentState(), SelectionState::Normal);
    // Leaving and returning during the press does not cancel the click, because the release was
    // over the button.
    EXPECT_EQ(counter->clicks, 1);
    Tap(0, {200, 150});  // the mouse stays over it
    EXPECT_EQ(button->currentState(), SelectionState::Highlighted);
    EXPECT_EQ(image->tint(), button->colors.highlightedColor);
    Move(0, {700, 700});
    EXPECT_EQ(image->tint(), Color::White());
}

TEST_F(ButtonTest, ADestroyedListenerIsSkipped) {
    // The listener is destroyed without being removed, so onClick still holds its entry. The call
    // has to pass over that entry and go on to the lambda added after it.
    Engine::Object::DestroyImmediate(&counter->gameObject());
    int calls = 0;
    button->onClick.AddListener([&] { ++calls; });
    Tap(1, {200, 150});
    EXPECT_EQ(calls, 1);
}

TEST(UIEventTest, ListenersAddedOrRemovedDuringACallTakeEffectInOrder) {
    Engine::UIEvent<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference; the real id is
    // assigned further down, before any Invoke reads it.
    Engine::UIEvent<int>::ListenerId second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // A removal counts at once, so second is skipped although its turn was still to come. An
        // addition waits for the next Invoke, so late is not called with 1.
        event.RemoveListener(second);
        event.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    event.Invoke(2);
    // This call added another late listener, but only the one from the first call ran. Removing
    // second again changed nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(event.listenerCount(), 0u);
    // Still the two entries from the previous call, so invoking the emptied event reached no
    // listener.
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
