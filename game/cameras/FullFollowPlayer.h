#pragma once
// A marker component that level content may carry; it has no fields and no behaviour.
#include "engine/core/Behaviour.h"

namespace Brisklet::Game {

class FullFollowPlayer final : public Engine::Behaviour {};

}  // namespace Brisklet::Game
