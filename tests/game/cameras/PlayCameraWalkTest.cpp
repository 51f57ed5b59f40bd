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
#include "game/cameras/ClearTopFraming.h"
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

TEST_F(PlayCameraWalkTest, AWalkAcrossTheMeadowKeepsTheHeadingTheCharacterAndTheGround) {
    // The level base's pool, kept with the character below the HUD's top strip.
    Engine::Transform* pool = &Engine::GameObject::Create("Pool")->transform();
    pool->SetPosition({0, 0, 5});
    auto* framing = play->GetComponent<ClearTopFraming>();
    ASSERT_NE(framing, nullptr);
    framing->subjects = {{pool, {1.9f, 0.2f, 1.9f}}, {hero, {0.45f, 0.9f, 0.45f}}};
    SwitchToPlay();
    ASSERT_TRUE(play->IsLive());
    ASSERT_FALSE(brain->IsBlending());

    // To the pool, both pads, every corner and edge, and back, at a fast upgraded walk.
    const std::vector<Vector3> path{Start,         {0, 0, 4},   {-6, 0, -6}, {6, 0, -6},
                                    {11, 0, -11},  {11, 0, 11}, {0, 0, 11},  {-11, 0, 11},
                                    {-11, 0, -11}, {0, 0, -11}, {0, 0, 0},   Start};
    constexpr float Speed = 8.0f, Frame = 0.02f;
    float lastYaw = View(brain->ShownPose()).Yaw(), maxTurn = 0.0f, maxHeading = 0.0f, maxEmpty = 0.0f,
          highest = 1.0f, maxPullBack = 1.0f;
    int frames = 0, centredFrames = 0, lowMiddle = 0, offScreen = 0;
    for (size_t leg = 1; leg < path.size(); ++leg) {
        const Vector3 from = path[leg - 1], to = path[leg];
        const int steps = std::max(1, static_cast<int>(Vector3::Distance(from, to) / (Speed * Frame)));
        for (int s = 1; s <= steps; ++s) {
            hero->SetPosition(Vector3::Lerp(from, to, static_cast<float>(s) / static_cast<float>(steps)));
            runtime.Step();
            const View view(brain->ShownPose());
            const float yaw = view.Yaw();
            maxTurn = std::max(maxTurn, std::fabs(yaw - lastYaw));
            maxHeading = std::max(maxHeading, std::fabs(yaw));
            lastYaw = yaw;
            maxEmpty = std::max(maxEmpty, view.BackgroundShare());
            const ScreenPoint character = view.Project(hero->position());
            offScreen += !character.OnScreen();
            // Within the meadow's last 4 m backing away would show too much beyond it, so it stops short.
            if (std::fabs(hero->position().x) <= 8.0f && std::fabs(hero->position().z) <= 8.0f)
                for (Vector3 top : {hero->position() + Vector3(0, 1.8f, 0.45f), Vector3(0, 0.4f, 5 + 1.9f)})
                    highest = std::min(highest, view.Project(top).y);
            maxPullBack = std::max(maxPullBack, framing->pullBack());
            const Vector3 held = follow->transform().position();
            if (Vector3::Distance(held, hero->position()) < 1e-3f) {  // away from the edges
                ++centredFrames;
                lowMiddle +=
                    character.y > 0.5f && character.y < 0.75f && std::fabs(character.x - 0.5f) < 0.15f;
            }
            ++frames;
        }
    }
    ASSERT_GT(frames, 200);
    EXPECT_LE(maxTurn, 3.0f);
    EXPECT_LE(maxHeading, 3.0f);  // the stick's up is the screen's up
    EXPECT_LE(maxEmpty, 0.2f);
    EXPECT_EQ(offScreen, 0);
    constexpr float HudBottom = 150.0f / 1920.0f;  // the game scene's honey bar's lower edge
    EXPECT_GE(highest, HudBottom) << "the pool or the character reached the HUD's strip";
    EXPECT_GT(maxPullBack, 1.05f) << "far from the pool the view backs away";
    ASSERT_GT(centredFrames, frames / 4);
    EXPECT_GE(lowMiddle, centredFrames * 9 / 10) << lowMiddle << " of " << centredFrames;
    RecordProperty("max_background_share", std::to_string(maxEmpty));
    RecordProperty("max_turn_per_frame_deg", std::to_string(maxTurn));
    RecordProperty("max_heading_deg", std::to_string(maxHeading));
    RecordProperty("max_pull_back", std::to_string(maxPullBack));
}

}  // namespace
