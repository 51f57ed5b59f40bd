/*
 * Gathers the registration of the camera and follower components into one call, so a caller needs
 * only a registry and none of the component headers.
 */
#include "game/cameras/GameCameraTypes.h"

#include "game/cameras/ArrowRotateScript.h"
#include "game/cameras/BarFollowPlayer.h"
#include "game/cameras/Camera.h"
#include "game/cameras/CameraFollowTarget.h"
#include "game/cameras/FollowMoneyTransform.h"
#include "game/cameras/FollowPlayer.h"
#include "game/cameras/FullFollowPlayer.h"
#include "game/cameras/OpeningFraming.h"
#include "game/cameras/PlayFraming.h"
#include "game/cameras/StingFeedback.h"
#include "game/cameras/VirtualCameraSwitcher.h"

namespace Brisklet::Game {

// Each component describes its own fields in its RegisterType; this function only hands the same
// registry to one after another. A component added to this group needs both its include above and
// a call here, or this function won't register it.
void RegisterGameCameraTypes(Engine::TypeRegistry& registry) {
    VirtualCameraSwitcher::RegisterType(registry);
    FollowPlayer::RegisterType(registry);
    BarFollowPlayer::RegisterType(registry);
    FollowMoneyTransform::RegisterType(registry);
    ArrowRotateScript::RegisterType(registry);
    FullFollowPlayer::RegisterType(registry);
    Camera::RegisterType(registry);
    StingFeedback::RegisterType(registry);
    CameraFollowTarget::RegisterType(registry);
    OpeningFraming::RegisterType(registry);
    PlayFraming::RegisterType(registry);
}

}  // namespace Brisklet::Game
