// Start-up from content: a registry of the framework's own modules and bad resource layouts (the
// game's full registry boots in the app's end-to-end tests).
#include <gtest/gtest.h>

#include <string>

#include "engine/content/AssetDatabase.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/events/EventBusTypes.h"
#include "framework/modules/Bootstrapper.h"
#include "framework/modules/LoadSingleResource.h"
#include "framework/modules/ModuleManagementTypes.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/modules/StartupConfigurator.h"

namespace MM = Brisklet::Tavoro::Common::ModuleManagement;
using Brisklet::Tavoro::Common::Configuration::StartupConfigurator;
using Brisklet::Tavoro::Common::Core::TavoroCommonException;
using Brisklet::Tavoro::Common::EventBus::EventBusConfigModule;

namespace {

// The tests share process-wide state (application settings, type registry, asset database), so the
// fixture brings it to a known start before each test and releases it after. Opening a content
// folder is left to each test, because the folder decides the outcome.
class BootstrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::ResetForTests();
        // All three type sets are registered before a test opens its folder, so that the content
        // can name engine, module management and event bus types.
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
        MM::RegisterModuleManagementTypes(Engine::TypeRegistry::Global());
        Brisklet::Tavoro::Common::EventBus::RegisterEventBusTypes(Engine::TypeRegistry::Global());
    }
    void TearDown() override {
        // The database is global, so a folder left open here would still be open when the next
        // test starts.
        Engine::AssetDatabase::Global().Close();
        Engine::Application::ResetForTests();
    }
    static std::string Fixture(const std::string& name) {
        return std::string(HONEY_SOURCE_DIR) + "/tests/framework/modules/fixtures/" + name;
    }
};

TEST_F(BootstrapTest, FrameworkRegistryBootsBeforeTheFirstScene) {
    ASSERT_TRUE(Engine::AssetDatabase::Global().Open(Fixture("framework-modules")));
    // The platform is set before Start, since the preset is picked during start-up; the log line
    // expected below names this value.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    // Install comes before Start. The module values are then checked with no frame stepped and no
    // scene loaded, which shows that modules are ready before either.
    MM::Bootstrapper::Install();
    // The sink must exist before Start, or the start-up messages would be missed and the warning
    // count would prove nothing.
    Engine::CaptureLogSink capture;
    Engine::Runtime runtime;
    runtime.Start();
    EXPECT_TRUE(EventBusConfigModule::Instance().LogEmit());
    EXPECT_FALSE(EventBusConfigModule::Instance().LogArguments());
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0);
    // The preset message is expected in development builds only, while the warning check above
    // holds for every build.
    if (Engine::Application::isDevelopmentBuild()) {
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Information,
                                     "StartupConfigurator: using platform preset for LinuxPlayer"));
    }
}

TEST_F(BootstrapTest, RegistryMustBeUniqueAcrossResourceRoots) {
    struct Case {
        const char* fixture;
        // A std::string makes the comparison with what() go by text and not by pointer.
        std::string message;
    };
    const Case cases[] = {
        {"two-registries",
         "Multiple instances of ModuleRegistry found! Make sure there is only one instance under the roots "
         "of all "
         "Resources folders combined."},
        {"no-registry",
         "No instances of ModuleRegistry found! Make sure an instance exists under the root of a Resources "
         "folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Engine::AssetDatabase::Global().Open(Fixture(c.fixture));
        try {
            Brisklet::Tavoro::Common::Utility::Utils::LoadSingleResource<MM::ModuleRegistry>(
                "ModuleRegistry");
            // This failure is not fatal, so the loop still reaches the next case, and the trace
            // names the fixture that failed.
            ADD_FAILURE() << "no exception";
        } catch (const TavoroCommonException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

}  // namespace
