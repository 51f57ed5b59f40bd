// Pointer notifications from injected input: order, capture, clicks, draw-order
// raycasts, bubbling to parents, several fingers, and no allocation per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/CountingAllocator.h"

namespace {

using Engine::PointerEventData;
using Engine::Vector2;
using Log = std::vector<std::string>;

// The tests feed pointer input, step frames and compare the notifications that reached recorder
// components with an expected list, in exact order. Recorders append one line per call to the
// fixture's log, and Take empties it, so a check sees only what came since the previous Take.
// Other tests call Raycast on the current EventSystem and compare the name of the object hit,
// which needs no input or frame. Rects and pointer positions share one coordinate space, so a
// press at (150,150) lands in a canvas child at {100, 100, 200, 200}.
std::string Format(const char* what, const std::string& name, const PointerEventData& e) {
    // The cast drops the fraction, so 150.9 would print as 150; whole coordinates keep the
    // expected strings exact.
    auto num = [](float v) { return std::to_string(static_cast<int>(v)); };
    return name + " " + what + " #" + std::to_string(e.pointerId) + " (" + num(e.position.x) + "," +
           num(e.position.y) + ") from (" + num(e.pressPosition.x) + "," + num(e.pressPosition.y) + ")";
}

// Records every notification with the pointer id, position and press position.
class Recorder : public Engine::Behaviour,
                 public Engine::IPointerDownHandler,
                 public Engine::IDragHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler {
public:
    // Not owned. It must be set before the first notification, because the handlers use it
    // unchecked.
    Log* log = nullptr;
    void OnPointerDown(PointerEventData& e) override {
        log->push_back(Format("down", gameObject().name(), e));
    }
    void OnDrag(PointerEventData& e) override { log->push_back(Format("drag", gameObject().name(), e)); }
    void OnPointerUp(PointerEventData& e) override { log->push_back(Format("up", gameObject().name(), e)); }
    void OnPointerClick(PointerEventData& e) override {
        log->push_back(Format("click", gameObject().name(), e));
    }
};

// Its lines carry the object's name and no pointer data. Having no down, drag or up handler, it
// adds nothing to the log for the presses that move the pointer around.
class HoverRecorder : public Engine::Behaviour,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler {
public:
    Log* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { log->push_back(gameObject().name() + " enter"); }
    void OnPointerExit(PointerEventData&) override { log->push_back(gameObject().name() + " exit"); }
};

// Counts drags without allocating.
class DragCounter : public Engine::Behaviour, public Engine::IDragHandler {
public:
    int drags = 0;
    // Only bumps an integer; the strings a Recorder builds would be counted by the
    // AllocationCounter.
    void OnDrag(PointerEventData&) override { ++drags; }
};

// Notes in Update whether its partner was clicked earlier in the same frame.
class UpdateProbe : public Engine::Behaviour {
public:
    Log* log = nullptr;
    // Overwritten on every Update, so it holds the log's size as seen by the latest frame.
    size_t seenAtUpdate = 0;
    void Update() override { seenAtUpdate = log->size(); }
};

class EventSystemTest : public HoneyTest::UiFixture {
protected:
    Log log;

    // Adds an image with a Recorder on the same object, wired to the fixture's log. The returned
    // component gives tests access to that object, to add to it, nest under it or destroy it.
    Recorder* MakeTarget(const char* name, Engine::Component* parent, Engine::Rect rect) {
        auto* image = Make(name, parent, rect);
        auto* recorder = image->gameObject().AddComponent<Recorder>();
        recorder->log = &log;
        return recorder;
    }
    // Hands over the lines gathered so far and leaves an empty log behind for the next check.
    Log Take() { return std::exchange(log, {}); }
};

TEST_F(EventSystemTest, PressDragAndReleaseReachTheElementThatCapturedThePointer) {
    MakeTarget("Pad", canvas, {100, 100, 200, 200});
    Press(3, {150, 150});
    EXPECT_EQ(Take(), (Log{"Pad down #3 (150,150) from (150,150)"}));
    Move(3, {180, 160});
    Move(3, {900, 1500});  // far outside: still captured
    // The release is at the position of the last move, so no third drag comes before the up.
    Release(3, {900, 1500});
    EXPECT_EQ(Take(), (Log{"Pad drag #3 (180,160) from (150,150)", "Pad drag #3 (900,1500) from (150,150)",
                           "Pad up #3 (900,1500) from (150,150)"}));  // released outside: no click
    Press(3, {150, 150});
    Move(3, {900, 1500});
    Release(3, {250, 250});  // back over the element: a click
    // Only the last line is compared, as drags and the up come before it. The click depends on
    // where the finger is lifted, not on the path it took outside.
    EXPECT_EQ(Take().back(), "Pad click #3 (250,250) from (150,150)");
}

TEST_F(EventSystemTest, PressAndReleaseInOneFrameGiveDownUpAndClick) {
    MakeTarget("Pad", canvas, {100, 100, 200, 200});
    Engine::Input::FeedPointerDown(1, {120, 120});
    // Both events wait for the single Step below. The finger is lifted 10 units from where it went
    // down, so a drag to the new position is reported before the up.
    Engine::Input::FeedPointerUp(1, {130, 120});
    runtime.Step();
    EXPECT_EQ(Take(), (Log{"Pad down #1 (120,120) from (120,120)", "Pad drag #1 (130,120) from (120,120)",
                           "Pad up #1 (130,120) from (120,120)", "Pad click #1 (130,120) from (120,120)"}));
}

TEST_F(EventSystemTest, HandlersRunBeforeUpdateOfTheSameFrame) {
    auto* pad = MakeTarget("Pad", canvas, {100, 100, 200, 200});
    auto* probe = pad->gameObject().AddComponent<UpdateProbe>();
    probe->log = &log;
    runtime.Step();  // Start
    Press(1, {150, 150});
    // One line, the down, was already logged when Update ran. A handler running after Update would
    // leave 0 here.
    EXPECT_EQ(probe->seenAtUpdate, 1u);
}

TEST_F(EventSystemTest, TheTopmostTargetInDrawOrderIsHit) {
    MakeTarget("Below", canvas, {0, 0, 500, 500});
    MakeTarget("Above", canvas, {0, 0, 500, 500});  // later sibling draws on top
    auto* overlay = MakeCanvas("Overlay", 5);
    MakeTarget("Overlay", overlay, {0, 0, 100, 100});
    auto* late = MakeCanvas("Late", 0);  // enabled last, but below the overlay's order
    MakeTarget("Late", late, {0, 0, 50, 50});
    auto* system = Engine::EventSystem::current();
    ASSERT_NE(system, nullptr);
    // At (20,20) all four targets overlap and the canvas with order 5 wins. (70,70) is outside
    // Late's 50 x 50 but still inside Overlay's 100 x 100.
    EXPECT_EQ(system->Raycast({20, 20})->name(), "Overlay");
    EXPECT_EQ(system->Raycast({70, 70})->name(), "Overlay");
    EXPECT_EQ(system->Raycast({300, 300})->name(), "Above");
    EXPECT_EQ(system->Raycast({800, 800}), nullptr);
    // With the overlay's canvas disabled its target no longer counts, so Late is hit where it
    // reaches and Above elsewhere.
    overlay->SetEnabled(false);
    EXPECT_EQ(system->Raycast({20, 20})->name(), "Late");
    EXPECT_EQ(system->Raycast({70, 70})->name(), "Above");
}

TEST_F(EventSystemTest, TheHitFollowsTheHierarchyNotTheOrderGraphicsWereMadeIn) {
    auto* system = Engine::EventSystem::current();
    // Raycast returns null when nothing is hit, so the name is read only after a check.
    auto hit = [&] {
        Engine::GameObject* go = system->Raycast({10, 10});
        return go ? go->name() : std::string("nothing");
    };
    Make("First", canvas, {0, 0, 100, 100});
    auto* second = Make("Second", canvas, {0, 0, 100, 100});
    EXPECT_EQ(hit(), "Second");
    // Being first among its siblings means being drawn first, hence beneath First, though it was
    // made later.
    second->transform().SetAsFirstSibling();
    EXPECT_EQ(hit(), "First");
    auto* parent = Make<Engine::CanvasGroup>("Parent", canvas, {0, 0, 100, 100});
    Make("Child", parent, {0, 0, 100, 100});
    parent->gameObject().AddComponent<Engine::Image>();  // made after its child's, drawn before it
    EXPECT_EQ(hit(), "Child");
    auto* nested = Make<Engine::Canvas>("Nested", canvas, {0, 0, 100, 100});
    Make("Inner", nested, {0, 0, 100, 100});
    EXPECT_EQ(hit(), "Inner");
    // Disabling the nested canvas takes Inner out of the raycast, and the hit falls back to the
    // next graphic below.
    nested->SetEnabled(false);
    EXPECT_EQ(hit(), "Child");
    auto* world = MakeCanvas("World", 9);
    // The order of 9 does not help: a world-space canvas is left out of this screen raycast.
    world->renderMode = Engine::RenderMode::WorldSpace;
    Make("InTheWorld", world, {0, 0, 100, 100});
    EXPECT_EQ(hit(), "Child");
}

TEST_F(EventSystemTest, PointersPassThroughNonTargetsAndNonBlockingGroups) {
    MakeTarget("Below", canvas, {0, 0, 500, 500});
    auto* decoration = Make("Decoration", canvas, {0, 0, 500, 500});
    auto* panel = Make("Panel", canvas, {0, 0, 500, 500});
    auto* system = Engine::EventSystem::current();
    EXPECT_EQ(system->Raycast({10, 10})->name(), "Panel");
    auto* group = panel->gameObject().AddComponent<Engine::CanvasGroup>();
    // The group makes its own object transparent to pointers, although the image's raycastTarget
    // is untouched.
    group->blocksRaycasts = false;
    EXPECT_EQ(system->Raycast({10, 10})->name(), "Decoration");
    decoration->raycastTarget = false;
    EXPECT_EQ(system->Raycast({10, 10})->name(), "Below");
    decoration->gameObject().SetActive(false);
    panel->SetEnabled(false);
    EXPECT_EQ(system->Raycast({10, 10})->name(), "Below");
}

TEST_F(EventSystemTest, NotificationsBubbleToTheFirstParentWithAnActiveHandler) {
    auto* button = MakeTarget("Button", canvas, {100, 100, 300, 100});
    auto* caption = Make<Engine::TextLabel>("Caption", button, {0, 0, 300, 100});
    // The caption lies over the whole button and is what the pointer hits. Its recorder is
    // disabled, so the search goes on to the parent; otherwise the lines would start with Caption.
    auto* inner = caption->gameObject().AddComponent<Recorder>();
    inner->log = &log;
    inner->SetEnabled(false);
    Tap(1, {150, 150});
    EXPECT_EQ(Take(), (Log{"Button down #1 (150,150) from (150,150)", "Button up #1 (150,150) from (150,150)",
                           "Button click #1 (150,150) from (150,150)"}));
}

TEST_F(EventSystemTest, EachFingerIsTrackedOnItsOwn) {
    MakeTarget("Left", canvas, {0, 0, 200, 200});
    MakeTarget("Right", canvas, {400, 0, 200, 200});
    Engine::Input::FeedPointerDown(1, {50, 50});
    Engine::Input::FeedPointerDown(2, {450, 50});
    runtime.Step();
    Engine::Input::FeedPointerMove(2, {460, 60});
    // Finger 2's move is fed before finger 1's release, yet the expected log has finger 1's up and
    // click ahead of finger 2's drag.
    Engine::Input::FeedPointerUp(1, {50, 50});
    runtime.Step();
    Release(2, {460, 60});
    EXPECT_EQ(Take(), (Log{"Left down #1 (50,50) from (50,50)", "Right down #2 (450,50) from (450,50)",
                           "Left up #1 (50,50) from (50,50)", "Left click #1 (50,50) from (50,50)",
                           "Right drag #2 (460,60) from (450,50)", "Right up #2 (460,60) from (450,50)",
                           "Right click #2 (460,60) from (450,50)"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheObjectUnderTheFingerAndItsParents) {
    auto* panel = Make("Panel", canvas, {0, 0, 600, 600});
    auto* button = Make("Button", panel, {0, 0, 200, 200});
    for (Engine::Component* c :
         {static_cast<Engine::Component*>(panel), static_cast<Engine::Component*>(button)})
        c->gameObject().AddComponent<HoverRecorder>()->log = &log;
    Press(1, {50, 50});
    // The object under the finger is told first, then its parent.
    EXPECT_EQ(Take(), (Log{"Button enter", "Panel enter"}));
    Move(1, {400, 400});  // still over the panel
    EXPECT_EQ(Take(), (Log{"Button exit"}));
    Release(1, {400, 400});  // a lifted finger is nowhere
    EXPECT_EQ(Take(), (Log{"Panel exit"}));
}

TEST_F(EventSystemTest, ADestroyedCaptorEndsTheGestureQuietly) {
    auto* pad = MakeTarget("Pad", canvas, {100, 100, 200, 200});
    Press(1, {150, 150});
    // The pad pointer dangles from here on. The move and release that follow must add nothing to
    // the log.
    Engine::Object::DestroyImmediate(&pad->gameObject());
    Move(1, {160, 160});
    Release(1, {160, 160});
    EXPECT_EQ(Take(), (Log{"Pad down #1 (150,150) from (150,150)"}));
}

TEST_F(EventSystemTest, HoldingAndDraggingAllocatesNothingPerFrame) {
    DragCounter* first = nullptr;
    for (int i = 0; i < 8; ++i) {
        auto* pad = Make("Pad", canvas, {i * 100.0f, 0, 100, 100})->gameObject().AddComponent<DragCounter>();
        if (!first) first = pad;
    }
    Press(1, {50, 50});
    // The press and a first drag run before the counter exists, so one-time allocations are not
    // counted.
    Move(1, {60, 50});
    HoneyTest::AllocationCounter counter;
    for (int i = 0; i < 100; ++i) {
        // x cycles through 60 to 66, staying inside the first pad and differing from the previous
        // frame on every pass after the first, so drags keep coming.
        Engine::Input::FeedPointerMove(1, {60.0f + static_cast<float>(i % 7), 50});
        runtime.Step();
    }
    EXPECT_EQ(counter.count(), 0u);
    // Shows that the loop really delivered drags; zero allocations would mean little if nothing
    // had run.
    EXPECT_GT(first->drags, 80);
}

}  // namespace
