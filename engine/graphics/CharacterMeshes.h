#pragma once
// The procedural character: a bean-shaped body with eyes, a mouth and two blend shapes. The game's
// other figures are its own (game/art).
//
//   Engine::Mesh body = Engine::CharacterMeshes::Body();
//   // blend shape 0 opens the mouth, blend shape 1 makes the body fatter (0..100, above 100 keeps growing)
//
// The body faces +z, stands on y = 0 and carries vertex colours.
#include "engine/graphics/Mesh.h"

namespace Engine {

class CharacterMeshes {
public:
    static constexpr int MouthOpenShape = 0;  ///< blend shape of Body that opens the mouth
    static constexpr int FatnessShape = 1;    ///< blend shape of Body that widens the belly

    /// A rounded bean-shaped body (height 1.8) with eyes and a mouth; white so a material tints it.
    static Mesh Body();
};

}  // namespace Engine
