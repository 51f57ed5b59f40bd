#pragma once
// A social-platform SDK that runs locally: Init logs a line and, on the next
// frame, reports the SDK ready and the game shown (no platform overlay ever
// covers it), calling both callbacks once. A runtime service: one per runtime.
#include <functional>

#include "engine/core/RuntimeService.h"
#include "sdk/adapters/ISocialSdk.h"

namespace Brisklet::SDK {

class LocalSocialSdk final : public Engine::RuntimeService, public ISocialSdk {
public:
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    /// Calls the callbacks of a pending Init: init complete, then hide-game with the game shown.
    void BeforeUpdate() override;

private:
    std::function<void()> _onInitComplete;
    std::function<void(bool)> _onHideGame;
};

}  // namespace Brisklet::SDK
