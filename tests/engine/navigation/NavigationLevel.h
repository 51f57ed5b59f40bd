#pragma once
// A small test level: a 20 m square floor, a wall, and five 0.2 m steps up to a
// platform at 1 m, with the stairs and platform marked as the safe area.
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

namespace NavigationTest {

constexpr int kSafeArea = 3;

inline void AddBox(Engine::GameObject* level, const char* name, Engine::Vector3 center,
                   Engine::Vector3 size) {
    Engine::GameObject* go = Engine::GameObject::Create(name, &level->transform());
    go->transform().SetLocalPosition(center);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
}

/// Builds the level under a new root at origin; the surface builds on the first frame.
inline Engine::NavMeshSurface* MakeLevel(const char* name, Engine::Vector3 origin = {}) {
    Engine::GameObject* level = Engine::GameObject::Create(name);
    level->transform().SetPosition(origin);
    AddBox(level, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    AddBox(level, "Wall", {-3, 1, -5}, {1, 2, 6});
    for (int i = 1; i <= 5; ++i) {
        float h = 0.2f * static_cast<float>(i);
        AddBox(level, "Step", {4.5f + static_cast<float>(i), h * 0.5f, 0}, {1, h, 4});
    }
    Engine::GameObject* safe = Engine::GameObject::Create("SafeZone", &level->transform());
    safe->transform().SetLocalPosition({7.5f, 0.9f, 0});
    auto* volume = safe->AddComponent<Engine::NavMeshModifierVolume>();
    volume->size = {6, 2, 5};
    volume->area = kSafeArea;
    return level->AddComponent<Engine::NavMeshSurface>();
}

}  // namespace NavigationTest
