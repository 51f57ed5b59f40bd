#pragma once
// What the player character calls on an object whose collider enters or leaves its trigger
// (bees, stairs, teleports, the sell and upgrade areas).
//
//   if (auto* touched = other.gameObject().GetComponent<IPlayerInteractable>())
//       touched->GetTrigger(totalFoodPrice, moneyAnimationTransform, &transform(), &other.gameObject());
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Brisklet::Game {

class IPlayerInteractable {
public:
    virtual ~IPlayerInteractable() = default;
    /// The player touched this object: its load value, its money-animation target, its own transform and the
    /// scene object of the collider that entered.
    virtual void GetTrigger(int totalFoodPrice, Engine::Transform* moneyAnimationTransform,
                            Engine::Transform* player, Engine::GameObject* collObject) = 0;
    /// The collider left the player's trigger.
    virtual void ExitTrigger() = 0;
};

}  // namespace Brisklet::Game
