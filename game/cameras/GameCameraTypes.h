#pragma once
// Registers the game's camera and follower components with the content type registry.
//
//   Brisklet::Game::RegisterGameCameraTypes(Engine::TypeRegistry::Global());
namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

/// Registers VirtualCameraSwitcher, FollowPlayer, BarFollowPlayer, FollowMoneyTransform, ArrowRotateScript,
/// FullFollowPlayer, Camera, StingFeedback, CameraFollowTarget, OpeningFraming, PlayFraming.
void RegisterGameCameraTypes(Engine::TypeRegistry& registry);

}  // namespace Brisklet::Game
