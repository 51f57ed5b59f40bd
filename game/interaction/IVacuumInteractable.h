#pragma once
// What the honey vacuum calls on an object whose collider enters its trigger (the bees).
//
//   if (auto* sucked = other.gameObject().GetComponent<IVacuumInteractable>())
//   sucked->GetVacuumTrigger(capacity);
namespace Brisklet::Game {

class IVacuumInteractable {
public:
    virtual ~IVacuumInteractable() = default;
    /// The vacuum reached this object; maxCapacity is the vacuum's honey capacity.
    virtual void GetVacuumTrigger(int maxCapacity) = 0;
};

}  // namespace Brisklet::Game
