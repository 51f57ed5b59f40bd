#pragma once
// Registers the game's camera and follower components with the content type registry.
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers VirtualCameraSwitcher (vcam1, vcam2, waitTime), FollowPlayer, BarFollowPlayer and
/// FollowMoneyTransform (player), ArrowRotateScript (target), FullFollowPlayer, Camera (vcam) and
/// StingFeedback (its shake and rumble); also the focus types (see RegisterFocusTypes).
void RegisterGameCameraTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
