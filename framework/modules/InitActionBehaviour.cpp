/*
 * Funnels three engine callbacks into one comparison with actionTime, so a single setting decides
 * which of them triggers the subclass's action.
 */
#include "framework/modules/InitActionBehaviour.h"

#include "engine/content/TypeRegistry.h"

namespace Brisklet::Tavoro::Common::Utility {

void InitActionBehaviour::Awake() {
    PerformAt(ComponentInitEventType::Created);
}
void InitActionBehaviour::OnEnable() {
    PerformAt(ComponentInitEventType::Enabled);
}
void InitActionBehaviour::Start() {
    PerformAt(ComponentInitEventType::Started);
}

void InitActionBehaviour::PerformAt(ComponentInitEventType moment) {
    // With actionTime Started, the calls from Awake and OnEnable compare false and only Start's
    // call acts. No flag records a past run, so Enabled repeats the action.
    if (actionTime == moment) PerformAction();
}

void InitActionBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    // These names match the ones ToString returns; a new moment needs an entry in both.
    registry.Enum<ComponentInitEventType>("ComponentInitEventType",
                                          {{"Created", ComponentInitEventType::Created},
                                           {"Enabled", ComponentInitEventType::Enabled},
                                           {"Started", ComponentInitEventType::Started}});
    registry.Component<InitActionBehaviour>("InitActionBehaviour")
        .Field("actionTime", &InitActionBehaviour::actionTime);
}

}  // namespace Brisklet::Tavoro::Common::Utility
