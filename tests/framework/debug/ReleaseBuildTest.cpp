// Built by the release preset only: the trigger does not exist there, so
// start-up makes none and no press sequence opens the menu. (The dev build
// checks the same of a release compile with the no-trigger-in-release test.)
#include <gtest/gtest.h>

#include "DebugFixture.h"

#if !HONEY_DEVELOPMENT_BUILD
namespace {

using ReleaseBuildTest = HoneyTest::DebugFixture;

TEST_F(ReleaseBuildTest, StartupMakesNoTriggerAndNoPressSequenceOpensTheMenu) {
    Brisklet::Tavoro::Common::InstallDebugMenuTrigger();
    runtime->Start();
    EXPECT_EQ(Engine::TypeRegistry::Global().Find("DebugMenuSecretTrigger"), nullptr);
    Taps(10, HoneyTest::NearTopLeft);
    EXPECT_TRUE(All<Brisklet::Tavoro::Common::DebugMenu>().empty());
    EXPECT_EQ(Engine::GameObject::Find("DebugMenuSecretTrigger"), nullptr);
}

}  // namespace
#endif
