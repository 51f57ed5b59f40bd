/*
 * Checks which preset the configurator applies when it is bootstrapped as a module: an entry for
 * the running platform first, then the editor preset when in the editor, and the fallback last.
 * The chosen preset is recognised by the target frame rate it leaves in the global application
 * state, so that state is reset before each case.
 */
#include "framework/modules/StartupConfigurator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/modules/ModuleRegistry.h"

namespace Config = Brisklet::Tavoro::Common::Configuration;
using Engine::RuntimePlatform;

namespace {

TEST(StartupConfigurator, ChoosesPlatformThenEditorThenFallback) {
    // The rate identifies the preset: 30 is the platform entry, 120 the editor preset and 24 the
    // fallback.
    struct Case {
        const char* what;
        RuntimePlatform platform;
        bool editor;
        bool withEditorPreset;
        int expectedRate;
        Engine::LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {"platform entry", RuntimePlatform::Android, false, true, 30, Engine::LogLevel::Information,
         "StartupConfigurator: using platform preset for Android"},
        {"platform entry wins in the editor", RuntimePlatform::Android, true, true, 30,
         Engine::LogLevel::Information, "StartupConfigurator: using platform preset for Android"},
        {"editor preset", RuntimePlatform::LinuxEditor, true, true, 120, Engine::LogLevel::Information,
         "StartupConfigurator: using editorPreset"},
        {"player without entry ignores the editor preset", RuntimePlatform::WindowsPlayer, false, true, 24,
         Engine::LogLevel::Warning, "StartupConfigurator: using fallbackPreset"},
        {"editor without editor preset", RuntimePlatform::LinuxEditor, true, false, 24,
         Engine::LogLevel::Warning, "StartupConfigurator: using fallbackPreset"},
    };
    // Shared by all cases and handed to the configurators as plain pointers, so they are created
    // outside the loop and outlive them.
    auto mobile = Config::StartupConfigurationPreset::Create(30);
    auto editor = Config::StartupConfigurationPreset::Create(120);
    auto fallback = Config::StartupConfigurationPreset::Create(24);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the rate left by the previous case, which could otherwise hide a preset that was
        // not applied.
        Engine::Application::ResetForTests();
        Engine::Application::SetPlatform(c.platform);
        Engine::Application::SetIsEditor(c.editor);
        auto configurator = Engine::DataAsset::Create<Config::StartupConfigurator>();
        // Android is the one platform with an entry, so the LinuxEditor and WindowsPlayer cases
        // have to go on to the later choices.
        configurator->platformPresets[RuntimePlatform::Android] = mobile.get();
        if (c.withEditorPreset) configurator->editorPreset = editor.get();
        configurator->fallbackPreset = fallback.get();
        auto registry =
            Engine::DataAsset::Create<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry>();
        registry->modules = {configurator.get()};
        // A new sink per case, so a line from an earlier case cannot satisfy the check.
        Engine::CaptureLogSink capture;
        registry->Bootstrap();
        EXPECT_EQ(Engine::Application::targetFrameRate(), c.expectedRate);
        // The fallback warning is expected in any build, the information lines only in development
        // builds.
        if (c.level == Engine::LogLevel::Warning || Engine::Application::isDevelopmentBuild()) {
            EXPECT_TRUE(capture.Contains(c.level, c.line));
        }
    }
    Engine::Application::ResetForTests();
}

// No preset is assigned at all, so the choice ends at the empty fallback.
TEST(StartupConfigurator, MissingFallbackThrowsDuringTheBootstrap) {
    Engine::Application::ResetForTests();
    auto configurator = Engine::DataAsset::Create<Config::StartupConfigurator>();
    auto registry = Engine::DataAsset::Create<Brisklet::Tavoro::Common::ModuleManagement::ModuleRegistry>();
    registry->modules = {configurator.get()};
    EXPECT_THROW(registry->Bootstrap(), Brisklet::Tavoro::Common::Core::TavoroCommonException);
    // The rate is still at its reset value, so the exception came before anything was applied.
    EXPECT_EQ(Engine::Application::targetFrameRate(), -1);
}

}  // namespace
