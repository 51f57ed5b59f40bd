#pragma once
// Procedural meshes of the game's figures: the character body, a bee, a coin and the vacuum nozzle.
//
//   Engine::Mesh body = Engine::CharacterMeshes::Body();
//   // blend shape 0 opens the mouth, blend shape 1 makes the body fatter (0..100, above 100 keeps growing)
//
// Every figure faces +z, stands on y = 0 (the bee and coin are centred) and carries vertex colours.
#include "engine/graphics/Mesh.h"

namespace Engine {

class CharacterMeshes {
public:
    static constexpr int MouthOpenShape = 0;   ///< blend shape of Body that opens the mouth
    static constexpr int FatnessShape = 1;     ///< blend shape of Body that widens the belly
    static constexpr int NozzleGrowShape = 0;  ///< blend shape of Vacuum that widens the nozzle

    /// A rounded bean-shaped body (height 1.8) with eyes and a mouth; white so a material tints it.
    static Mesh Body();
    /// A striped bee about 1 long with head, wings and stinger.
    static Mesh Bee();
    /// A gold coin of diameter 1 standing upright, faces along z.
    static Mesh Coin();
    /// A vacuum nozzle along +z (length 1) whose blend shape 0 widens the mouth.
    static Mesh Vacuum();
};

}  // namespace Engine
