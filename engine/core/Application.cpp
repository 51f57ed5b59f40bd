/*
 * Holds the application's settings, its quit flag and its start-up hooks behind static accessors.
 * Run state and product identity sit in two separate function-local statics, and the accessors
 * read or write them directly. Hooks are kept per start-up moment and must be registered before
 * RunStartupHooks is called for that moment. Quit only raises a flag, which quitRequested reports
 * to whoever asks.
 */
#include "engine/core/Application.h"

#include <utility>
#include <vector>

namespace Engine {

namespace {

struct ApplicationState {
    bool editor = false;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int targetFrameRate = -1;
    bool quit = false;
    std::string version = "0.0.0";
    std::vector<std::function<void()>> before;
    std::vector<std::function<void()>> after;
};

// Built on the first call, so code that runs during static initialisation in another source file
// can use it already.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// Apart from ApplicationState: the product stays what it is when tests reset the run's state.
struct ProductIdentity {
    std::string name = "Game";
    std::string environmentPrefix;
};

ProductIdentity& Product() {
    static ProductIdentity product;
    return product;
}

}  // namespace

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::OSXEditor:
            return "OSXEditor";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::WebGLPlayer:
            return "WebGLPlayer";
    }
    // Reached only by a value outside the enum, for example one cast from an integer.
    return "Unknown";
}

bool Application::isEditor() {
    return State().editor;
}
void Application::SetIsEditor(bool editor) {
    State().editor = editor;
}
RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
// The view points into the stored string, so it holds only until SetVersion or ResetForTests
// replaces it.
std::string_view Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
const std::string& Application::productName() {
    return Product().name;
}
const std::string& Application::environmentPrefix() {
    return Product().environmentPrefix;
}
void Application::SetProduct(std::string name, std::string environmentPrefix) {
    Product() = {std::move(name), std::move(environmentPrefix)};
}

void Application::AddStartupHook(StartupMoment moment, std::function<void()> hook) {
    auto& hooks = moment == StartupMoment::BeforeFirstSceneLoad ? State().before : State().after;
    hooks.push_back(std::move(hook));
}

// Hooks stay in their list, so a second call for the same moment runs them again.
void Application::RunStartupHooks(StartupMoment moment) {
    auto& hooks = moment == StartupMoment::BeforeFirstSceneLoad ? State().before : State().after;
    for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}

// Replaces the whole struct at once, so a member added to ApplicationState is reset without a
// further line here.
void Application::ResetForTests() {
    State() = ApplicationState{};
}

void Application::Quit() {
    State().quit = true;
}
bool Application::quitRequested() {
    return State().quit;
}

}  // namespace Engine
