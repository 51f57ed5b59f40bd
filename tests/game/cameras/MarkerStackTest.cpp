// The markers over the character as the play camera shows them: the health bar, "UPGRADE", "FULL"
// and "SELL" all up at once (also with the upgrade panel grown by every size upgrade) take screen
// rectangles that do not intersect, and none covers the character's body.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "framework/flow/FlowTypes.h"
#include "game/cameras/BarFollowPlayer.h"
#include "game/events/ChangedSizeEvent.h"
#include "game/hazards/HazardTypes.h"
#include "game/screens/GroundFollowingCanvas.h"
#include "game/screens/ScreenTypes.h"
#include "tests/game/cameras/CameraRigFixture.h"
#include "tests/game/cameras/CameraView.h"

namespace {

using namespace Brisklet::Game;
using CameraTest::ScreenPoint;
using CameraTest::View;
using Engine::Vector3;

// Spawns the marker prefabs over the hero, cuts to the play camera and compares what it shows as
// flat screen rectangles. SetUp fills markerRoots and binds each root to the hero. ShownMarkers
// then switches the panels on, runs one step and projects their corners, and Body projects a box
// around the hero through the camera pose left by that step, so it has to be called second. The
// rectangles are in shares of the screen, 0 to 1, with y growing downwards.
struct ScreenRect {
    std::string name;
    // The start is inside out, so the first point on screen sets all four edges: (0.4, 0.3) gives
    // left and right 0.4, top and bottom 0.3.
    float left = 1, top = 1, right = 0, bottom = 0;
    // A point behind the camera arrives as (-1, -1) and drags left and top to -1, which the test's
    // check of the top edge then catches.
    void Add(ScreenPoint p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    friend std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
        return out << r.name << " [" << r.left << ", " << r.top << " - " << r.right << ", " << r.bottom
                   << "]";
    }
    // The comparisons are strict, so rectangles that merely share an edge, one ending at 0.5 where
    // the other begins, do not intersect.
    bool Intersects(const ScreenRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

class MarkerStackTest : public CameraTest::CameraRigFixture {
protected:
    void SetUp() override {
        CameraRigFixture::SetUp();
        Engine::RegisterUiTypes(registry());
        Brisklet::Tavoro::Common::RegisterFlowTypes(registry());
        RegisterHazardTypes(registry());
        RegisterScreenTypes(registry());
        for (const char* path : {"Prefabs/HealthBar", "Prefabs/UpgradeCanvas", "Prefabs/SellCanvas"}) {
            Engine::GameObject* markers = Spawn(path);
            ASSERT_NE(markers, nullptr) << path;
            // The order of the paths is kept: 0 is the health bar, 1 the upgrade canvas, 2 the
            // sell canvas. The bindings below and the width check on rects[0] count on it.
            markerRoots.push_back(markers);
        }
        Engine::GameObject* bar = markerRoots[0];
        bar->GetComponent<BarFollowPlayer>()->player = &hero->gameObject();
        for (Engine::GameObject* canvas : {markerRoots[1], markerRoots[2]})
            canvas->GetComponent<GroundFollowingCanvas>()->target = hero;
        SwitchToPlay();
        // During a blend the shown pose would not yet be the play camera's own.
        ASSERT_FALSE(brain->IsBlending());
    }

    // Every marker panel shown, as its screen rectangle.
    std::vector<ScreenRect> ShownMarkers() {
        for (const char* name : {"Bar", "Upgrade", "Full", "Panel"})
            for (Engine::GameObject* root : markerRoots)
                if (Engine::Transform* panel = root->transform().Find(name))
                    panel->gameObject().SetActive(true);
        // The step comes after the panels are switched on and before the pose is read, so markers
        // and camera belong to the same frame.
        runtime.Step();
        const View view(brain->ShownPose());
        std::vector<ScreenRect> rects;
        // Roots are the outer loop here, so the health bar's rectangle comes first in the result.
        for (Engine::GameObject* root : markerRoots)
            for (const char* name : {"Bar", "Upgrade", "Full", "Panel"}) {
                Engine::Transform* panel = root->transform().Find(name);
                if (!panel) continue;
                const Engine::Rect r = panel->gameObject().GetComponent<Engine::RectTransform>()->rect();
                ScreenRect rect{.name = name};
                // All four corners are projected, because a panel tilted to the camera need not
                // stay a rectangle on screen.
                for (float x : {r.x, r.x + r.width})
                    for (float y : {r.y, r.y + r.height})
                        rect.Add(view.Project(panel->TransformPoint({x, y, 0})));
                rects.push_back(rect);
            }
        return rects;
    }

    // The character's body (about 1.2 m wide, 1.8 m tall) on screen.
    ScreenRect Body() const {
        const View view(brain->ShownPose());
        ScreenRect body{.name = "body"};
        for (float dx : {-0.6f, 0.6f})
            for (float y : {0.0f, 1.8f})
                for (float dz : {-0.6f, 0.6f}) body.Add(view.Project(hero->position() + Vector3(dx, y, dz)));
        return body;
    }

    std::vector<Engine::GameObject*> markerRoots;
};

TEST_F(MarkerStackTest, MarkersStackWithoutOverlapOverTheCharacterAtEverySize) {
    // Two passes, 0 and 4 upgrades, on the same spawned markers; the first emits no size event and
    // the second emits four.
    for (int upgrades = 0; upgrades <= 4; upgrades += 4) {
        SCOPED_TRACE(upgrades);
        for (int i = 0; i < (upgrades ? 4 : 0); ++i)
            GameplayTest::Bus::EventBus<ChangedSizeEvent>::Emit(nullptr, ChangedSizeEvent(10));
        const std::vector<ScreenRect> rects = ShownMarkers();
        ASSERT_EQ(rects.size(), 4u);
        const ScreenRect body = Body();
        for (size_t a = 0; a < rects.size(); ++a) {
            EXPECT_FALSE(rects[a].Intersects(body)) << rects[a] << " covers " << body;
            EXPECT_GT(rects[a].top, 0.0f) << rects[a] << " is cut at the top";
            // Starting at a + 1 takes each pair once, six pairs for four panels.
            for (size_t b = a + 1; b < rects.size(); ++b)
                EXPECT_FALSE(rects[a].Intersects(rects[b])) << rects[a] << " and " << rects[b];
        }
        // The health bar reads at phone size: at least a fifth of the screen wide.
        EXPECT_GE(rects[0].right - rects[0].left, 0.2f);
    }
}

}  // namespace
