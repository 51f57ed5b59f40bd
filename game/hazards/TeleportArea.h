#pragma once
#include <vector>

// What an entry and an exit teleport share: a touch by the player shrinks the character,
// moves it to the paired teleport 0.2 s later and grows it back, and locks the paired
// teleport's collider for 3 s so that the arrival does not send it straight back. The lock lasts
// until the character has also left the paired pad: a character standing still on it is not sent
// back when the 3 s are over.
//
//   class TeleportAreaEntry : public TeleportArea { ... Target() returns targetTeleportExit ... };
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/interaction/IPlayerInteractable.h"

namespace Brisklet::Game {

class TeleportArea : public Engine::Behaviour, public IPlayerInteractable {
public:
    /// Teleports player to the paired teleport (the other arguments are not used).
    void GetTrigger(int totalFoodPrice, Engine::Transform* moneyAnimationTransform, Engine::Transform* player,
                    Engine::GameObject* collObject) override;
    /// Does nothing.
    void ExitTrigger() override;

protected:
    /// The paired teleport's scene object (designer-set in the concrete class).
    virtual Engine::GameObject* Target() const = 0;

    Engine::Ref<Engine::Transform> _playerTransform;  ///< the character being teleported

private:
    Engine::Routine WaitAndTeleport(float waitTime);
    Engine::Routine WaitAndColliderOpen(float waitTime);
    bool CharacterOnTarget();

    std::vector<Engine::Vector3> _shapePoints;  // scratch for the overlap test
};

}  // namespace Brisklet::Game
