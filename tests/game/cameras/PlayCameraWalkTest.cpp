// The real cameras template over a scripted walk across the meadow: the play view keeps its
// heading (the stick's up stays the screen's up), holds the character in the lower middle while it
// is away from the edges and on screen everywhere, never shows more than a fifth of background
// beside the meadow and backs away so the pool and the character stay below the HUD's top strip
// (away from the meadow's last metres, where the background wins); the opening view shows the pool and both
// pads whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Scalar.h"
#include "game/cameras/PlayFraming.h"
#include "tests/game/cameras/CameraRigFixture.h"
#include "tests/game/cameras/CameraView.h"

namespace {

using namespace Brisklet::Game;
using CameraTest::ScreenPoint;
using CameraTest::View;
using Engine::Vector3;

class PlayCameraWalkTest : public CameraTest::CameraRigFixture {};

TEST_F(PlayCameraWalkTest, TheOpeningViewShowsThePoolAndBothPadsWholeWhereverTheLevelPutsThem) {
    struct Layout {
        const char* name;
        Vector3 pool;
        float poolHalfWidth;
        Vector3 sell, upgrade;
    };
    // The pool is 3.8 m square (a trough is stretched to 6 m), the pads 2.5 m.
    for (const Layout& layout : {Layout{"level base", {0, 0, 5}, 1.9f, {-6, 0, -6}, {6, 0, -6}},
                                 Layout{"pads far out", {4, 0, 5.5f}, 1.9f, {-9, 0, -8}, {8, 0, -8}},
                                 Layout{"a long trough", {-1, 0, 6}, 3.0f, {-7, 0, -6}, {4, 0, -7}}}) {
        SCOPED_TRACE(layout.name);
        std::vector<Engine::Ref<Engine::Transform>> subjects;
        for (Vector3 at : {layout.pool, layout.sell, layout.upgrade}) {
            Engine::Transform* subject = &Engine::GameObject::Create("Subject")->transform();
            subject->SetPosition(at);
            subjects.emplace_back(subject);
        }
        opening->subjects = subjects;
        opening->Frame(CameraTest::Aspect);
        runtime.StepSeconds(1.2f);  // the opening camera is live, any first blend over
        ASSERT_EQ(brain->ActiveVirtualCamera()->gameObject().name(), "Opening");
        ASSERT_FALSE(brain->IsBlending());
        const View view(brain->ShownPose());
        for (auto [centre, halfX, halfZ] :
             {std::tuple{layout.pool, layout.poolHalfWidth, 1.9f}, std::tuple{layout.sell, 1.25f, 1.25f},
              std::tuple{layout.upgrade, 1.25f, 1.25f}})
            for (float dx : {-halfX, halfX})
                for (float dz : {-halfZ, halfZ}) {
                    const ScreenPoint p = view.Project(centre + Vector3(dx, 0, dz));
                    EXPECT_TRUE(p.OnScreen()) << centre.x << "," << centre.z << " corner " << dx << "," << dz
                                              << " at " << p.x << "," << p.y;
                }
    }
}

// The game scene's HUD on the 1080x1920 reference screen, as shares of it from the left and the top.
struct ScreenBox {
    float x0, y0, x1, y1;
    bool Meets(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Within(const ScreenBox& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};
constexpr Vector3 DesignedOffset{0, 12, -6};  // the play camera's follow offset in the cameras template
constexpr ScreenBox HudRow{0, 0, 1, 150.0f / 1920},
    Gear{900.0f / 1080, 40.0f / 1920, 1040.0f / 1080, 180.0f / 1920},
    Stick{330.0f / 1080, 1410.0f / 1920, 750.0f / 1080, 1830.0f / 1920}, WholeScreen{0, 0, 1, 1};

// The screen box of a world box from low to high corner.
ScreenBox Shown(const View& view, Vector3 low, Vector3 high) {
    ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
    for (float x : {low.x, high.x})
        for (float y : {low.y, high.y})
            for (float z : {low.z, high.z}) {
                const ScreenPoint p = view.Project({x, y, z});
                box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
                       std::max(box.y1, p.y)};
            }
    return box;
}

TEST_F(PlayCameraWalkTest, AWalkToEveryCornerKeepsTheHeadingAndTheCharacterClearOfTheHudAndTheStick) {
    struct Layout {
        const char* name;
        Vector3 pool, sell, upgrade;
        float poolClearWithin;  // how near the middle the pool stays below the HUD row
    };
    // The level base's, a level's with the pads far out and the pool far back, and one with both pads left.
    for (const Layout& layout : {Layout{"level base", {0, 0, 5}, {-6, 0, -6}, {6, 0, -6}, 7.5f},
                                 Layout{"pads far out", {1, 0, 7}, {-9, 0, -8}, {8, 0, -8}, 6},
                                 Layout{"pads left", {4, 0, 6}, {-8, 0, -8}, {-2, 0, -8}, 7.5f}}) {
        SCOPED_TRACE(layout.name);
        Engine::Transform* pool = &Engine::GameObject::Create("Pool")->transform();
        pool->SetPosition(layout.pool);
        auto* framing = play->GetComponent<PlayFraming>();
        ASSERT_NE(framing, nullptr);
        framing->subjects = {{pool, {1.9f, 0.2f, 1.9f}}};
        framing->character = hero;
        std::vector<Engine::Ref<Engine::Transform>> pads;
        for (Vector3 at : {layout.sell, layout.upgrade}) {
            Engine::Transform* pad = &Engine::GameObject::Create("Pad")->transform();
            pad->SetPosition(at);
            pads.emplace_back(pad);
        }
        framing->pads = pads;
        hero->SetPosition(Start);
        if (!play->IsLive()) SwitchToPlay();
        runtime.StepSeconds(1.0f);  // the view settles on the start
        ASSERT_TRUE(play->IsLive());
        ASSERT_FALSE(brain->IsBlending());

        // To the pool, both pads, every corner and edge the character can reach (the navigation mesh
        // keeps it 0.4 m inside the meadow), and back, at a fast upgraded walk.
        constexpr float Reach = 11.5f;
        const std::vector<Vector3> path{Start,
                                        layout.pool - Vector3(0, 0, 2.5f),
                                        layout.sell,
                                        layout.upgrade,
                                        {Reach, 0, -Reach},
                                        {Reach, 0, Reach},
                                        {0, 0, Reach},
                                        {-Reach, 0, Reach},
                                        {-Reach, 0, -Reach},
                                        {0, 0, -Reach},
                                        {0, 0, 0},
                                        Start};
        constexpr float Speed = 8.0f, Frame = 0.02f;
        float lastYaw = View(brain->ShownPose()).Yaw(), maxTurn = 0.0f, maxHeading = 0.0f, maxEmpty = 0.0f,
              highestPool = 1.0f, maxPullBack = 1.0f;
        int frames = 0, centredFrames = 0, lowMiddle = 0;
        std::string covered, padCut;
        float maxEmptyByEdge = 0.0f, maxStep = 0.0f;
        Vector3 lastEye = brain->ShownPose().position;
        for (size_t leg = 1; leg < path.size(); ++leg) {
            const Vector3 from = path[leg - 1], to = path[leg];
            const int steps = std::max(1, static_cast<int>(Vector3::Distance(from, to) / (Speed * Frame)));
            for (int s = 1; s <= steps; ++s) {
                const Vector3 at = Vector3::Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps));
                hero->SetPosition(at);
                runtime.Step();
                const View view(brain->ShownPose());
                maxStep = std::max(maxStep, Vector3::Distance(brain->ShownPose().position, lastEye));
                lastEye = brain->ShownPose().position;
                const float yaw = view.Yaw();
                maxTurn = std::max(maxTurn, std::fabs(yaw - lastYaw));
                maxHeading = std::max(maxHeading, std::fabs(yaw));
                lastYaw = yaw;
                const ScreenBox character =
                    Shown(view, at - Vector3(0.45f, 0, 0.45f), at + Vector3(0.45f, 1.8f, 0.45f));
                for (auto [piece, box, clear] :
                     {std::tuple{"the HUD row", HudRow, true}, std::tuple{"the gear", Gear, true},
                      std::tuple{"the stick", Stick, true},
                      std::tuple{"the screen's edge", WholeScreen, false}})
                    if (covered.empty() && (clear ? character.Meets(box) : !character.Within(box)))
                        covered = std::string(piece) + " at " + std::to_string(at.x) + "," +
                                  std::to_string(at.z) + ": character " + std::to_string(character.x0) + "," +
                                  std::to_string(character.y0) + " to " + std::to_string(character.x1) + "," +
                                  std::to_string(character.y1);
                // On a pad or by it, the pad shows whole.
                bool byFarPad = false;
                for (Vector3 pad : {layout.sell, layout.upgrade}) {
                    const float gap = std::hypot(std::max(std::fabs(at.x - pad.x) - 1.25f, 0.0f),
                                                 std::max(std::fabs(at.z - pad.z) - 1.25f, 0.0f));
                    byFarPad |= gap < 3.0f && std::max(std::fabs(pad.x), std::fabs(pad.z)) > 7.0f;
                    if (gap < 1.5f && padCut.empty() &&
                        !Shown(view, pad - Vector3(1.25f, 0, 1.25f), pad + Vector3(1.25f, 0, 1.25f))
                             .Within(WholeScreen))
                        padCut = std::to_string(pad.x) + "," + std::to_string(pad.z) +
                                 " cut off with the character at " + std::to_string(at.x) + "," +
                                 std::to_string(at.z);
                }
                // Within the meadow's last 4.5 m (6 m for a pool far back) backing away would show too much
                // beyond it, so it stops short; and by a pad out there showing the pad whole comes first.
                const bool inner =
                    std::fabs(at.x) < layout.poolClearWithin && std::fabs(at.z) < layout.poolClearWithin;
                if (inner && !byFarPad)
                    highestPool = std::min(highestPool, view.Project(layout.pool + Vector3(0, 0.4f, 1.9f)).y);
                // Clearing the character's last 2 m by the edge shows what lies beyond more.
                const bool edge = std::max(std::fabs(at.x), std::fabs(at.z)) > Reach - 2.0f;
                float& empty = edge ? maxEmptyByEdge : maxEmpty;
                empty = std::max(empty, view.BackgroundShare());
                maxPullBack = std::max(maxPullBack, framing->pullBack());
                // Where the view aims at the character undisturbed (but for its easing behind a walk of
                // 8 m/s), it holds the lower middle.
                const ScreenPoint feet = view.Project(at);
                const Vector3 held = follow->transform().position();
                if (Vector3::Distance(held, at) < 1e-3f &&
                    Vector3::Distance(play->followOffset, DesignedOffset * framing->pullBack()) < 1.2f) {
                    ++centredFrames;
                    lowMiddle += feet.y > 0.5f && feet.y < 0.75f && std::fabs(feet.x - 0.5f) < 0.15f;
                }
                ++frames;
            }
        }
        ASSERT_GT(frames, 200);
        EXPECT_LE(maxTurn, 3.0f);
        EXPECT_LE(maxStep, 1.0f) << "the view jumped";
        EXPECT_LE(maxHeading, 3.0f);  // the stick's up is the screen's up
        EXPECT_LE(maxEmpty, 0.2f);
        EXPECT_LE(maxEmptyByEdge, 0.3f);
        EXPECT_EQ(covered, "") << "the character met " << covered;
        EXPECT_EQ(padCut, "") << "the pad at " << padCut;
        EXPECT_GE(highestPool, HudRow.y1) << "the pool reached the HUD's row";
        EXPECT_GT(maxPullBack, 1.05f) << "far from the pool the view backs away";
        ASSERT_GT(centredFrames, frames / 10);
        EXPECT_GE(lowMiddle, centredFrames * 9 / 10) << lowMiddle << " of " << centredFrames;
        RecordProperty(std::string("max_camera_step_m ") + layout.name, std::to_string(maxStep));
        RecordProperty(std::string("max_background_share ") + layout.name, std::to_string(maxEmpty));
        RecordProperty(std::string("max_background_share_by_the_edge ") + layout.name,
                       std::to_string(maxEmptyByEdge));
        Engine::Object::DestroyImmediate(&pool->gameObject());
        for (Engine::Ref<Engine::Transform>& pad : pads) Engine::Object::DestroyImmediate(&pad->gameObject());
    }
}

}  // namespace
