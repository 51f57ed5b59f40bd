#pragma once
// What the social wrapper needs of a social-platform SDK: initialisation with
// an init-complete callback and a hide-game callback, without authentication data.
#include <functional>

namespace Brisklet::SDK {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    /// Starts the SDK; onInitComplete follows when it is ready, onHideGame(isGameShown) when the platform
    /// covers or uncovers the game.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) = 0;
};

}  // namespace Brisklet::SDK
