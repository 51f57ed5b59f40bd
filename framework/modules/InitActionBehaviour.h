#pragma once
// A component that runs one action at a designer-chosen start-up moment.
//
//   class PlayIntro : public InitActionBehaviour {
//   protected:
//       void PerformAction() override { ... }
//   };
//
// Subclasses that override Awake, OnEnable or Start call the base version first.
#include "engine/core/Behaviour.h"
#include "framework/modules/ComponentInitEventType.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Tavoro::Common::Utility {

class InitActionBehaviour : public Engine::Behaviour {
public:
    /// Designer-set moment of the action.
    ComponentInitEventType actionTime = ComponentInitEventType::Started;

    /// Runs the action when actionTime is Created.
    void Awake() override;
    /// Runs the action when actionTime is Enabled.
    void OnEnable() override;
    /// Runs the action when actionTime is Started.
    void Start() override;

    /// Describes the moment enum and this base to the type registry.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    InitActionBehaviour() = default;
    /// The action.
    virtual void PerformAction() = 0;

private:
    void PerformAt(ComponentInitEventType moment);
};

}  // namespace Brisklet::Tavoro::Common::Utility
