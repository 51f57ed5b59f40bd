#pragma once
// Procedural meshes of the game's figures: a bee, a coin and the vacuum nozzle (the character's body
// is the engine's, CharacterMeshes::Body). Templates show them through ProceduralMesh's shapes "Bee",
// "Coin" and "Vacuum".
//
//   Engine::Mesh bee = Brisklet::Game::FigureMeshes::Bee();
//
// Every figure faces +z, the bee and coin are centred, and each carries vertex colours.
#include "engine/graphics/Mesh.h"

namespace Brisklet::Game {

class FigureMeshes {
public:
    static constexpr int NozzleGrowShape = 0;  ///< blend shape of Vacuum that widens the nozzle

    /// A striped bee about 1 long with head, wings and stinger.
    static Engine::Mesh Bee();
    /// A gold coin of diameter 1 standing upright, faces along z.
    static Engine::Mesh Coin();
    /// A vacuum nozzle along +z (length 1) whose blend shape 0 widens the mouth.
    static Engine::Mesh Vacuum();
};

}  // namespace Brisklet::Game
