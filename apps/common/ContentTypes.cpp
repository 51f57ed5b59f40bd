/*
 * Fills the global type registry with the types that content can name, passing one registry
 * reference down through the engine, framework and game layers. RegisterAllContentTypes is the
 * entry point; the three layer helpers sit in an unnamed namespace and keep no state of their own.
 * The details of each type stay in its module's Register function, so adding a module here means
 * one include and one call in the helper for its layer.
 */
#include "apps/common/ContentTypes.h"

#include "apps/common/ProceduralMesh.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/fluid/FluidTypes.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/debug/DebugMenuStartup.h"
#include "framework/events/EventBusTypes.h"
#include "framework/flow/FlowTypes.h"
#include "framework/input/InputTypes.h"
#include "framework/levels/LevelTypes.h"
#include "framework/modules/ModuleManagementTypes.h"
#include "framework/tweening/TweeningTypes.h"
#include "framework/utility/UtilityTypes.h"
#include "game/art/ArtTypes.h"
#include "game/audio/AudioTypes.h"
#include "game/autoplay/AutoplayTypes.h"
#include "game/bees/BeeTypes.h"
#include "game/cameras/GameCameraTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/events/GameEventTypes.h"
#include "game/focus/FocusTypes.h"
#include "game/hazards/HazardTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/screens/ScreenTypes.h"
#include "game/states/StateTypes.h"
#include "game/vacuum/VacuumTypes.h"
#include "game/world/WorldTypes.h"
#include "sdk/SdkTypes.h"

namespace HoneyVac {

namespace {

// Holds the registrations from the Engine namespace. ProceduralMesh is not among them because it
// belongs to HoneyVac, so RegisterAllContentTypes adds it separately.
void RegisterEngineLayer(Engine::TypeRegistry& registry) {
    Engine::RegisterEngineTypes(registry);
    Engine::RegisterGraphicsTypes(registry);
    Engine::RegisterFluidTypes(registry);
    Engine::RegisterUiTypes(registry);
    Engine::RegisterPhysicsTypes(registry);
    Engine::RegisterNavigationTypes(registry);
    Engine::RegisterAnimationTypes(registry);
    Engine::RegisterCameraTypes(registry);
    Engine::RegisterTweenTypes(registry);
}

void RegisterFrameworkLayer(Engine::TypeRegistry& registry) {
    namespace Common = Brisklet::Tavoro::Common;
    Common::ModuleManagement::RegisterModuleManagementTypes(registry);
    Common::EventBus::RegisterEventBusTypes(registry);
    Common::RegisterFlowTypes(registry);
    Common::LevelManagement::RegisterLevelTypes(registry);
    Common::RegisterTweeningTypes(registry);
    Common::RegisterUtilityTypes(registry);
    Common::RegisterDebugTypes(registry);
    // Input lives in Brisklet::Common, not Brisklet::Tavoro::Common, so the alias above cannot
    // reach it and the name is written in full.
    Brisklet::Common::Input::RegisterInputTypes(registry);
}

void RegisterGameLayer(Engine::TypeRegistry& registry) {
    namespace Game = Brisklet::Game;
    Game::RegisterArtTypes(registry);
    Game::RegisterVacuumTypes(registry);
    Game::RegisterAudioTypes(registry);
    Game::Autoplay::RegisterAutoplayTypes(registry);
    Game::RegisterPlayerTypes(registry);
    Game::RegisterBeeTypes(registry);
    Game::RegisterHazardTypes(registry);
    Game::RegisterGameCameraTypes(registry);
    Game::RegisterEconomyTypes(registry);
    Game::RegisterFocusTypes(registry);
    Game::RegisterScreenTypes(registry);
    Game::RegisterStateTypes(registry);
    Game::RegisterGameEventTypes(registry);
    Game::RegisterWorldTypes(registry);
    // The SDK types are registered with the game layer although they live outside Brisklet::Game,
    // hence the full name.
    Brisklet::SDK::RegisterSdkTypes(registry);
}

}  // namespace

void RegisterAllContentTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    RegisterEngineLayer(registry);
    // RegisterRenderContentTypes calls this same function, so the component gets the same fields
    // and shape names by either route.
    ProceduralMesh::RegisterType(registry);
    RegisterFrameworkLayer(registry);
    RegisterGameLayer(registry);
}

}  // namespace HoneyVac
