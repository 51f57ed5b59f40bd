/*
 * Empty bodies implement the interface's pure virtual methods, keeping Stair instantiable.
 */
#include "game/hazards/Stair.h"

namespace Brisklet::Game {

void Stair::GetTrigger(int, Engine::Transform*, Engine::Transform*, Engine::GameObject*) {}

void Stair::ExitTrigger() {}

}  // namespace Brisklet::Game
