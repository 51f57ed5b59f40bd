#include "game/player/PlayerTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/content/TypeRegistry.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Joystick.h"
#include "game/player/Player.h"
#include "game/player/PlayerJoystickLink.h"

namespace Brisklet::Game {

void Player::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Player>("Player")
        .Inherit<Engine::Behaviour>()
        .Field("fatTweenSettings", &Player::fatTweenSettings)
        .Field("fitTweenSettings", &Player::fitTweenSettings)
        .Field("joystick", &Player::joystick)
        .Field("movementSpeed", &Player::movementSpeed)
        .Range(0, 100)
        .Field("agent", &Player::agent)
        .Field("playerSkinnedMeshRenderer", &Player::playerSkinnedMeshRenderer)
        .Field("playerAnimator", &Player::playerAnimator)
        .Field("playerTransform", &Player::playerTransform)
        .Field("playerFoodTransform", &Player::playerFoodTransform)
        .Field("playerFoodMaxAmount", &Player::playerFoodMaxAmount)
        .Field("playerCapacityMaxAmount", &Player::playerCapacityMaxAmount)
        .Field("eatEffect", &Player::eatEffect)
        .Field("waterEffect", &Player::waterEffect)
        .Field("moneyAnimationTransform", &Player::moneyAnimationTransform)
        .Field("fullObject", &Player::fullObject)
        .Field("playerFoodIncrease", &Player::playerFoodIncrease)
        .Field("speedIncrease", &Player::speedIncrease)
        .Field("capacityIncrease", &Player::capacityIncrease)
        .Field("vacuum", &Player::vacuum)
        .Field("vacuumEffect", &Player::vacuumEffect)
        .Field("safeNavArea", &Player::safeNavArea);
}

void RegisterPlayerTypes(Engine::TypeRegistry& registry) {
    Player::RegisterType(registry);
    PlayerJoystickLink::RegisterType(registry);
}

}  // namespace Brisklet::Game
