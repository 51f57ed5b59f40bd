#pragma once
// Removes its own scene object at the chosen start-up moment, with a warning naming it.
#include "framework/modules/InitActionBehaviour.h"

namespace Brisklet::Tavoro::Common::Utility {

class DestroyOnInit final : public InitActionBehaviour {
public:
    /// Designer-set: destroy at once instead of at the end of the current frame.
    bool immediate = false;

    /// Describes the type to the type registry (register InitActionBehaviour first).
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// Destroys the scene object, now or at the end of the frame.
    void PerformAction() override;
};

}  // namespace Brisklet::Tavoro::Common::Utility
