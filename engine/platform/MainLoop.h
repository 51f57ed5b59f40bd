#pragma once
// The frame loop of a windowed game. On the desktop it calls the frame function back to back, held
// to Application::targetFrameRate(), and returns when it ends. In the browser the page's animation
// frames call it and Run never returns (nor do its callers: no destructor after it runs), so whatever
// the frame function uses must be owned by it.
//
//   Engine::MainLoop::Run([game = std::move(game)] { return game->Step(); });
#include <functional>

namespace Engine {

class MainLoop {
public:
    /// Calls frame once a frame until it returns false (in the browser the page then stays as it is).
    static void Run(std::function<bool()> frame);
};

}  // namespace Engine
