#pragma once
// What the player character calls on an object whose collider starts touching its own (the dollars).
//
//   if (auto* money = other.gameObject().GetComponent<IMoneyInteactable>()) money->GetCollisionMoney(target);
namespace Engine {
class Transform;
}

namespace Brisklet::Game {

class IMoneyInteactable {
public:
    virtual ~IMoneyInteactable() = default;
    /// The player touched this object; moneyAnimationTransform is where money animations fly to.
    virtual void GetCollisionMoney(Engine::Transform* moneyAnimationTransform) = 0;
};

}  // namespace Brisklet::Game
