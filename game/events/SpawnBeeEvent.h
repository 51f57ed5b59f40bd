#pragma once
// Emitted by the spawner for each bee it spawns.
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Game {

struct SpawnBeeEvent {
    /// The members in declaration order.
    SpawnBeeEvent(Engine::Ref<Engine::GameObject> bee, Engine::Ref<Engine::Transform> player)
        : Bee(bee), Player(player) {}

    Engine::Ref<Engine::GameObject> Bee;    ///< the spawned bee
    Engine::Ref<Engine::Transform> Player;  ///< the transform it is to chase

    /// Members printed by the bus's argument log.
    static constexpr auto SummaryMembers() {
        namespace Summary = Tavoro::Common::Utility::Summary;
        return std::tuple(Summary::Field("Bee", &SpawnBeeEvent::Bee),
                          Summary::Field("Player", &SpawnBeeEvent::Player));
    }
};

}  // namespace Brisklet::Game
