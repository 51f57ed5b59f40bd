// Navigation meshes built from level geometry: sampling with area masks, agents
// moved by offsets and along paths, several levels side by side, builds spread
// over frames, bad input.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/engine/navigation/NavigationLevel.h"

namespace {

using Engine::NavMesh;
using Engine::NavMeshHit;
using Engine::Vector3;
using namespace NavigationTest;

// Each test gets a fresh runtime and level. Members are initialised in the order declared, so the
// runtime exists before MakeLevel creates objects in it.
class NavigationTest : public ::testing::Test {
protected:
    Engine::Runtime runtime{{.frameTime = 1.0f / 60.0f}};
    Engine::NavMeshSurface* surface = MakeLevel("Level");

    Engine::NavMeshAgent* MakeAgent(Vector3 at, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create("Agent", parent);
        go->transform().SetPosition(at);
        return go->AddComponent<Engine::NavMeshAgent>();
    }
    /// Steps (at least once, which starts the surfaces) until none of them is building; the frames taken.
    int StepUntilBuilt(std::initializer_list<Engine::NavMeshSurface*> surfaces) {
        // The step comes before the check because no surface is building until its first frame;
        // testing first would end the loop at once. The cap of 100 frames keeps a build that never
        // ends from hanging the test, so callers still check for the mesh.
        int frames = 0;
        auto building = [&] {
            for (const Engine::NavMeshSurface* s : surfaces)
                if (s->IsBuilding()) return true;
            return false;
        };
        do {
            runtime.Step();
            ++frames;
        } while (building() && frames < 100);
        return frames;
    }
    int StepUntilBuilt() { return StepUntilBuilt({surface}); }
    /// Steps until the agent is within tolerance of where it is going, or frames run out.
    int WalkUntilArrived(Engine::NavMeshAgent* agent, int maxFrames) {
        // Returns the frame of arrival, counted from 1, or -1 if the agent never came within 0.05
        // m; callers therefore test for a result above 0.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            runtime.Step();
            if (Vector3::Distance(agent->transform().position(), agent->destination()) < 0.05f) return frame;
        }
        return -1;
    }
};

// Copies the raw data of the mesh's first tile, so the bytes can still be compared after a rebuild
// replaces the mesh. The surface must already have one.
std::vector<unsigned char> TileBytes(const Engine::NavMeshSurface& surface) {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(surface.query()->getAttachedNavMesh())->getTile(0);
    return {tile->data, tile->data + tile->dataSize};
}

TEST_F(NavigationTest, BuildsOnStartAndSamplesByAreaMask) {
    EXPECT_FALSE(surface->HasMesh());
    runtime.Step();
    EXPECT_TRUE(surface->IsBuilding());
    EXPECT_FALSE(surface->HasMesh());
    StepUntilBuilt();
    ASSERT_TRUE(surface->HasMesh());
    NavMeshHit hit;
    // The top step spans x from 9 to 10 at height 1, inside the safe volume, so a point 0.5 m
    // above it finds the safe area within the 1 m reach.
    ASSERT_TRUE(NavMesh::SamplePosition({9.5f, 1.5f, 0}, hit, 1.0f, 1 << kSafeArea));
    EXPECT_NEAR(hit.position.y, 1.0f, 0.15f);
    EXPECT_EQ(hit.mask, 1 << kSafeArea);
    // This point is on the plain floor, more than 9 m from the safe area. The failed query must
    // also clear the hit left by the earlier success.
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 0, 5}, hit, 1.0f, 1 << kSafeArea));
    EXPECT_FALSE(hit.hit);
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0, 5}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << NavMesh::WalkableArea);
    EXPECT_LE(hit.distance, 1.0f);
    // Inside the wall and beyond the floor's eroded edge there is no mesh close by.
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, -5}, hit, 0.3f, NavMesh::AllAreas));
    // The floor ends at 10 and the mesh about 0.5 m before it, so this corner point is some 0.4 m
    // off on both axes, beyond the 0.3 m reach.
    EXPECT_FALSE(NavMesh::SamplePosition({9.9f, 0, -9.9f}, hit, 0.3f, NavMesh::AllAreas));
}

TEST_F(NavigationTest, MovedByOffsetsStaysOnTheMeshAtWallsAndEdges) {
    Engine::NavMeshAgent* agent = MakeAgent({0, 0, -5});
    StepUntilBuilt();
    // The moves add up to 10 m, far past the wall. Move acts at once, so no frames are stepped
    // between calls.
    for (int i = 0; i < 100; ++i) agent->Move({-0.1f, 0, 0});
    // The wall's face is at x = -2.5; the mesh keeps about the agent radius (0.5 m, in whole cells) off it.
    EXPECT_GT(agent->transform().position().x, -2.1f) << "stopped by the wall";
    EXPECT_LT(agent->transform().position().x, -1.6f) << "walked up to it";
    agent->Warp({0, 0, 5});
    // This asks for 30 m along both axes, but the mesh ends near z = 10 - 0.5 = 9.5. The agent
    // must be held there without being pushed off the mesh.
    for (int i = 0; i < 300; ++i) agent->Move({0.1f, 0, 0.1f});
    Vector3 p = agent->transform().position();
    EXPECT_LE(p.z, 9.55f);
    EXPECT_GT(p.z, 9.0f);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(p, hit, 0.05f, NavMesh::AllAreas)) << "still on the mesh";
}

TEST_F(NavigationTest, WalksToDestinationUpTheStairsStopsAtSpeedZeroAndResumes) {
    Engine::NavMeshAgent* agent = MakeAgent({-6, 0, 6});
    StepUntilBuilt();
    ASSERT_TRUE(agent->SetDestination({9.5f, 1.0f, 0}));
    runtime.StepFrames(60);
    agent->SetSpeed(0.0f);
    // The 40 frames let the agent come to a halt; only then is its position noted, and the next 30
    // must not change it.
    runtime.StepFrames(40);
    Vector3 stopped = agent->transform().position();
    runtime.StepFrames(30);
    EXPECT_EQ(agent->transform().position(), stopped);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    // Speed zero pauses the walk but keeps the path, so restoring the speed is enough to go on
    // without a new destination.
    EXPECT_TRUE(agent->hasPath());
    agent->SetSpeed(3.5f);
    // The straight line from the start is about 16.6 m, under 5 seconds at 3.5 m/s, so 600 frames
    // (10 seconds) leave ample room for the stairs and the pause.
    ASSERT_GT(WalkUntilArrived(agent, 600), 0);
    // Arrival is reported at 0.05 m; the extra frames let the agent close the rest of the gap
    // before the tighter check.
    runtime.StepFrames(30);
    Vector3 arrived = agent->transform().position();
    EXPECT_LT(Vector3::Distance(arrived, agent->destination()), 0.01f);
    EXPECT_NEAR(arrived.y, 1.0f, 0.15f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    runtime.StepFrames(20);
    EXPECT_EQ(agent->transform().position(), arrived) << "no overshoot or drift";
}

TEST_F(NavigationTest, FacesWhereItWalks) {
    Engine::NavMeshAgent* agent = MakeAgent({-6, 0, 6});
    StepUntilBuilt();
    agent->SetDestination({6, 0, 6});
    runtime.StepFrames(60);
    // A forward x above 0.95 means facing within about 18 degrees of +x, the direction of the
    // destination.
    EXPECT_GT(agent->transform().forward().x, 0.95f);
}

TEST_F(NavigationTest, AreaMaskKeepsAgentOffTheSafeArea) {
    Engine::NavMeshAgent* agent = MakeAgent({-6, 0, 6});
    agent->SetAreaMask(1 << NavMesh::WalkableArea);
    StepUntilBuilt();
    // Either outcome is accepted: the request is refused, or the agent is sent to a spot at least
    // 0.5 m from the forbidden one.
    EXPECT_FALSE(agent->SetDestination({9.5f, 1.0f, 0}) &&
                 Vector3::Distance(agent->destination(), {9.5f, 1, 0}) < 0.5f);
}

TEST_F(NavigationTest, AgentsUseTheirOwnLevelsMesh) {
    Engine::NavMeshSurface* second = MakeLevel("Second");  // same place, built later: newer
    Engine::NavMeshSurface* far = MakeLevel("Far", {100, 0, 0});
    Engine::NavMeshAgent* mine = MakeAgent({0, 0, 5}, &surface->transform());
    Engine::NavMeshAgent* loose = MakeAgent({0, 0, 5});
    Engine::NavMeshAgent* faraway = MakeAgent({100, 0, 5}, &far->transform());
    StepUntilBuilt({surface, second, far});
    // An agent under a level's root uses that level's surface, even though a newer mesh covers the
    // same place. The agent without a parent gets the newest one.
    EXPECT_EQ(mine->surface(), surface);
    EXPECT_EQ(loose->surface(), second);
    EXPECT_EQ(faraway->surface(), far);
    EXPECT_FALSE(faraway->SetDestination({0, 0, 5})) << "another level's mesh is out of reach";
    EXPECT_TRUE(faraway->SetDestination({105, 0, 5}));
}

TEST_F(NavigationTest, RebuildRebindsAgentsAndSeesNewGeometry) {
    Engine::NavMeshAgent* agent = MakeAgent({0, 0, 5});
    StepUntilBuilt();
    ASSERT_TRUE(agent->isOnNavMesh());
    AddBox(&surface->gameObject(), "Crate", {5, 1, 5}, {2, 2, 2});
    uint32_t before = surface->generation();
    // Build finishes within the call, unlike the build on start. The new generation leaves the
    // agent unbound until its next frame, which is why a step comes between the two checks.
    ASSERT_TRUE(surface->Build());
    EXPECT_GT(surface->generation(), before);
    EXPECT_FALSE(agent->isOnNavMesh());
    runtime.Step();
    EXPECT_TRUE(agent->isOnNavMesh());
    NavMeshHit hit;
    // The crate covers x and z from 4 to 6, so its centre is over 1 m from any floor mesh.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.3f, NavMesh::AllAreas));
}

TEST_F(NavigationTest, BadInputWarnsByNameAndTheRestWorks) {
    Engine::CaptureLogSink log;
    // Three faults at once: a surface with no geometry, a volume with an area number that is
    // rejected, and an agent 50 m above the floor. Each must be named in a warning while the good
    // level still builds.
    auto* empty = Engine::GameObject::Create("EmptyLevel")->AddComponent<Engine::NavMeshSurface>();
    Engine::GameObject* odd = Engine::GameObject::Create("OddZone", &surface->transform());
    odd->AddComponent<Engine::NavMeshModifierVolume>()->area = 40;
    Engine::NavMeshAgent* lost = MakeAgent({0, 50, 0});
    lost->gameObject().SetName("LostBee");
    StepUntilBuilt();
    runtime.StepFrames(2);
    EXPECT_FALSE(empty->HasMesh());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'EmptyLevel'"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "'OddZone'"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'LostBee'"), 1) << "warned once";
    EXPECT_FALSE(lost->SetDestination({0, 0, 0}));
    // Off the mesh, Move does nothing; only the Warp to a point near the floor brings the agent
    // back into use.
    lost->Move({1, 0, 0});
    EXPECT_EQ(lost->transform().position(), Vector3(0, 50, 0));
    EXPECT_TRUE(surface->HasMesh());
    EXPECT_TRUE(lost->Warp({0, 0.5f, 0}));
    EXPECT_TRUE(lost->SetDestination({2, 0, 2}));
}

TEST_F(NavigationTest, BuildOverFramesMakesTheSameMeshAsBuildAndTheOldOneServesMeanwhile) {
    const int frames = StepUntilBuilt();
    EXPECT_GT(frames, 5) << "spread over several frames";
    ASSERT_TRUE(surface->HasMesh());
    const std::vector<unsigned char> stepped = TileBytes(*surface);
    ASSERT_TRUE(surface->Build());
    // Byte equality shows that the result does not depend on how the work was split into frames.
    EXPECT_EQ(TileBytes(*surface), stepped);

    AddBox(&surface->gameObject(), "Crate", {5, 1, 5}, {2, 2, 2});
    Engine::NavMeshAgent* agent = MakeAgent({0, 0, 5});
    const uint32_t before = surface->generation();
    surface->BuildOverFrames();
    // The first build took more than 5 frames, so after 2 this one is still under way, and the
    // generation must not change until the new mesh replaces the old.
    runtime.StepFrames(2);
    ASSERT_TRUE(surface->IsBuilding());
    EXPECT_EQ(surface->generation(), before);
    EXPECT_TRUE(agent->isOnNavMesh()) << "the old mesh serves while the new one builds";
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.3f, NavMesh::AllAreas)) << "without the crate yet";
    // Two frames of this build have already passed, which leaves room for the extra work the crate
    // brings.
    EXPECT_LE(StepUntilBuilt(), frames);
    EXPECT_GT(surface->generation(), before);
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.3f, NavMesh::AllAreas)) << "the crate cut it out";
    runtime.Step();
    EXPECT_TRUE(agent->isOnNavMesh()) << "re-bound to the new mesh";
}

TEST_F(NavigationTest, AgentsWaitForAMeshStillBuildingWithoutWarning) {
    Engine::CaptureLogSink log;
    Engine::NavMeshAgent* early = MakeAgent({0, 0.3f, 5});
    early->gameObject().SetName("EarlyBee");
    runtime.Step();
    ASSERT_TRUE(surface->IsBuilding());
    // While the mesh is being built, requests are refused and moves ignored, but the agent does
    // not count as lost.
    EXPECT_FALSE(early->SetDestination({2, 0, 2}));
    early->Move({1, 0, 0});
    EXPECT_EQ(early->transform().position(), Vector3(0, 0.3f, 5)) << "stays put";
    EXPECT_FALSE(early->isOnNavMesh());
    StepUntilBuilt();
    // The agent binds in its own update, so it gets one more frame after the build ends.
    runtime.Step();
    EXPECT_TRUE(early->isOnNavMesh());
    EXPECT_NEAR(early->transform().position().y, 0.0f, 0.15f) << "placed on the mesh once it came";
    EXPECT_TRUE(early->SetDestination({2, 0, 2}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'EarlyBee'"), 0);
}

TEST_F(NavigationTest, AnAgentOfASurfaceDisabledMidBuildWarnsInsteadOfWaiting) {
    Engine::CaptureLogSink log;
    Engine::NavMeshSurface* paused = MakeLevel("Paused", {100, 0, 0});
    Engine::NavMeshAgent* stranded = MakeAgent({100, 0.3f, 5}, &paused->transform());
    stranded->gameObject().SetName("StrandedBee");
    runtime.Step();
    ASSERT_TRUE(paused->IsBuilding());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'StrandedBee'"), 0);
    // Disabling freezes the build halfway. Waiting would then never end, so the agent must warn,
    // and only once over the 30 frames.
    paused->SetEnabled(false);
    runtime.StepFrames(30);
    EXPECT_TRUE(paused->IsBuilding()) << "a disabled surface does not advance";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "'StrandedBee'"), 1);
    paused->SetEnabled(true);
    // Enabled again, the surface carries its build to the end, and the earlier warning does not
    // stop the agent from binding.
    StepUntilBuilt({paused});
    runtime.Step();
    EXPECT_TRUE(stranded->isOnNavMesh());
}

}  // namespace
