/*
 * Works out what the groups above a UI object add up to, by climbing from the object to the root
 * and folding in each enabled group. The three queries share that walk and differ just in what
 * they combine; nothing is cached, so a changed field counts from the next query, and an object
 * with no groups gets alpha 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {

// Calls apply(group) for the enabled groups from object upwards until one ignores its parents.
template <class F>
void ForEachGroupUpwards(const GameObject& object, F&& apply) {
    for (const GameObject* go = &object; go;) {
        const CanvasGroup* group = go->GetComponent<CanvasGroup>();
        if (group && group->enabled()) {
            apply(*group);
            // The test comes after apply, so the group that ignores its parents still counts
            // itself: alpha 0.5 with the flag set under a group of 0.2 gives 0.5, not 0.1.
            if (group->ignoreParentGroups) return;
        }
        const Transform* parent = go->transform().parent();
        go = parent ? &parent->gameObject() : nullptr;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float result = 1.0f;
    ForEachGroupUpwards(object, [&](const CanvasGroup& g) { result *= g.alpha; });
    return result;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool result = true;
    ForEachGroupUpwards(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool result = true;
    ForEachGroupUpwards(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}

void CanvasGroup::RegisterType(TypeRegistry& registry) {
    registry.Component<CanvasGroup>("CanvasGroup")
        .Inherit<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace Engine
