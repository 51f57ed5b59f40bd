#pragma once
// Settings shared by a UI subtree: an alpha that multiplies down the tree, and
// switches for interaction and raycast blocking. A group with ignoreParentGroups
// stops the walk up the tree. A disabled group has no effect.
//
//   group->alpha = 0.5f;                    // every graphic below draws at half alpha
//   group->interactable = false;            // buttons below show their disabled tint
//   float a = CanvasGroup::EffectiveAlpha(image->gameObject());
#include "engine/core/Behaviour.h"

namespace Engine {

class TypeRegistry;

class CanvasGroup : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    float alpha = 1.0f;               ///< multiplies the alpha of every graphic below
    bool interactable = true;         ///< false makes every selectable below non-interactable
    bool blocksRaycasts = true;       ///< false lets pointers pass through every graphic below
    bool ignoreParentGroups = false;  ///< ignore the groups above this one

    /// Product of the alphas of the groups on object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    /// False when a group on object or an ancestor is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    /// False when a group on object or an ancestor does not block raycasts.
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace Engine
