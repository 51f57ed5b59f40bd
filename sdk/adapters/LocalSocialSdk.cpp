/*
 * Holds the two callbacks from Init and calls them from the next BeforeUpdate, so neither runs
 * while the caller is still inside Init.
 */
#include "sdk/adapters/LocalSocialSdk.h"

#include <utility>

#include "engine/core/Log.h"

namespace Brisklet::SDK {

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    Engine::Log::Info("LocalSocialSdk: Initialising without authentication data");
    _onInitComplete = std::move(onInitComplete);
    _onHideGame = std::move(onHideGame);
}

void LocalSocialSdk::BeforeUpdate() {
    if (!_onInitComplete && !_onHideGame) return;
    // Both members are emptied before either call, so an Init made from inside a callback stays
    // pending for a later BeforeUpdate.
    auto initComplete = std::exchange(_onInitComplete, nullptr);
    auto hideGame = std::exchange(_onHideGame, nullptr);
    Engine::Log::Info("LocalSocialSdk: Initialised");
    if (initComplete) initComplete();
    if (hideGame) hideGame(true);
}

}  // namespace Brisklet::SDK
