#include "game/cameras/GameCameraTypes.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/TypeRegistry.h"
#include "game/cameras/ArrowRotateScript.h"
#include "game/cameras/BarFollowPlayer.h"
#include "game/cameras/Camera.h"
#include "game/cameras/CameraFollowTarget.h"
#include "game/cameras/FollowMoneyTransform.h"
#include "game/cameras/FollowPlayer.h"
#include "game/cameras/FullFollowPlayer.h"
#include "game/cameras/OpeningFraming.h"
#include "game/cameras/StingFeedback.h"
#include "game/cameras/VirtualCameraSwitcher.h"

namespace Brisklet::Game {

void RegisterGameCameraTypes(Engine::TypeRegistry& registry) {
    registry.Component<VirtualCameraSwitcher>("VirtualCameraSwitcher")
        .Field("vcam1", &VirtualCameraSwitcher::vcam1)
        .Field("vcam2", &VirtualCameraSwitcher::vcam2)
        .Field("waitTime", &VirtualCameraSwitcher::waitTime);
    registry.Component<FollowPlayer>("FollowPlayer").Field("player", &FollowPlayer::player);
    registry.Component<BarFollowPlayer>("BarFollowPlayer").Field("player", &BarFollowPlayer::player);
    registry.Component<FollowMoneyTransform>("FollowMoneyTransform")
        .Field("player", &FollowMoneyTransform::player);
    registry.Component<ArrowRotateScript>("ArrowRotateScript").Field("target", &ArrowRotateScript::target);
    registry.Component<FullFollowPlayer>("FullFollowPlayer");
    registry.Component<Camera>("Camera").Field("vcam", &Camera::vcam);
    StingFeedback::RegisterType(registry);
    CameraFollowTarget::RegisterType(registry);
    OpeningFraming::RegisterType(registry);
}

}  // namespace Brisklet::Game
