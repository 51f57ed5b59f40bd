#pragma once
// Sent by BeeSpawnManager for each bee it spawns. Heard by Bee.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {
class TypeRegistry;
}

namespace Brisklet::Game {

struct SpawnBeeEvent {
    /// The members in declaration order.
    SpawnBeeEvent(Engine::Ref<Engine::GameObject> bee, Engine::Ref<Engine::Transform> player)
        : Bee(bee), Player(player) {}

    Engine::Ref<Engine::GameObject> Bee;    ///< the spawned bee
    Engine::Ref<Engine::Transform> Player;  ///< the transform it is to chase

    /// Describes the record's members to the type registry (the bus's argument log prints them).
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Brisklet::Game
