#pragma once
// A headless run of the SDK start-up chain on the fixture templates in
// tests/sdk/fixtures: an event bus, fresh user data and config folders per
// test (HONEY_DATA_DIR, HONEY_CONFIG_DIR), no attribution secrets in the
// environment, and a log capture. Start() runs the after-first-scene hook and
// one frame; Shutdown() ends the runtime as the game does on exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/framework/events/BusFixture.h"

namespace HoneyTest {

class SdkFixture : public ::testing::Test {
protected:
    ConfiguredBus bus;  // outlives the runtime: the wrappers remove their listeners at shutdown
    Engine::CaptureLogSink log;
    std::filesystem::path folder;
    std::unique_ptr<Engine::Runtime> runtime;

    void SetUp() override;
    void TearDown() override;

    /// Runs the start-up hooks (the SDK chain) and one frame.
    void Start();
    /// Ends the runtime: scenes close, then the SDK services go.
    void Shutdown() { runtime.reset(); }
    /// Ends the runtime and makes a fresh one without start-up hooks (the next process, or the next case).
    void Restart();
    /// The user data folder of this test.
    std::filesystem::path DataFolder() const { return folder / "data"; }
    /// The user config folder of this test.
    std::filesystem::path ConfigFolder() const { return folder / "config"; }
    /// The progression events in the analytics file, as "status name" lines.
    std::vector<std::string> Progression() const;
    /// Number of session starts in the analytics file.
    int SessionStarts() const;
    /// Writes a file below the test's folder.
    static void WriteFile(const std::filesystem::path& path, const std::string& text);
};

}  // namespace HoneyTest
