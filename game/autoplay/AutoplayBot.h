#pragma once
// A bot that plays the game the way a person would: it looks at the loaded scenes (what the screen
// shows) and answers with one finger through the engine's input feed. It taps the main screen to
// start, holds and drags the on-screen stick to steer the vacuum over the honey, carries a full load
// to the sell pad, walks onto the upgrade pad and taps the price buttons it can afford, shelters on
// the stairs when bees close in after a sting (or turns the vacuum on a lone bee), and taps the win
// or try-again button. It never writes game state. It knows hazards, pickups, pads and safe places
// by their Landmark marks, not by the game's types. The casual skill plays like a first-time player:
// it notices a near chaser or a full backpack a moment late, its thumb wanders, it turns the vacuum on
// a chaser only when it is close, eats only what lies on its way, and after a sale buys just the
// cheapest upgrade it can afford.
//
//   AutoplayBot bot(BotSkill::Casual);
//   while (running) { bot.Drive(); runtime.Step(dt); }
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/autoplay/BotSkill.h"
#include "game/autoplay/PointerDriver.h"

namespace Engine {
class Button;
class GameObject;
class Joystick;
class Transform;
}  // namespace Engine

class ParticleKiller;

namespace Brisklet::Game {
class Player;
}  // namespace Brisklet::Game

namespace Brisklet::Game::Autoplay {

class Landmark;

class AutoplayBot {
public:
    /// Seconds a person takes to react to a screen before tapping its button.
    static constexpr float ReactionTime = 0.8f;

    /// Seconds the casual bot takes to act on a change it sees while playing (a chaser close, the
    /// backpack full).
    static constexpr float CasualReactionDelay = 0.25f;

    /// idleInPlay: taps through the screens but never steers, so bees get their way (tests of losing).
    explicit AutoplayBot(BotSkill skill = BotSkill::Expert, bool idleInPlay = false)
        : _skill(skill), _idleInPlay(idleInPlay) {}

    /// Looks at the scenes and feeds this frame's input. Call once per frame, before the runtime steps.
    void Drive();

private:
    /// What the character is walking for.
    enum class Errand { Honey, Sell, Upgrade, Shelter };

    /// What Play looks at in the scene, from one search for marks a frame.
    struct Surroundings {
        Landmark* chaser = nullptr;      ///< the nearest chaser still free (not being swallowed)
        float chaserDistance = 0.0f;     ///< its distance on the ground plane
        Landmark* shelter = nullptr;     ///< the nearest safe place (stairs up to a platform)
        Landmark* sellPad = nullptr;     ///< the first sell pad
        Landmark* upgradePad = nullptr;  ///< the first upgrade pad
        Landmark* pickup = nullptr;      ///< the nearest pickup not given up on
        float pickupDistance = 0.0f;     ///< its distance on the ground plane
    };

    bool Casual() const { return _skill == BotSkill::Casual; }
    void Play(Player& player);
    Engine::Vector3 HoneyErrandTarget(Engine::Vector3 body, Engine::Vector3 mouth, const Surroundings& seen,
                                      bool& found);
    void Steer(const Engine::Joystick& stick, Engine::Vector3 from, Engine::Vector3 to);
    /// Whether a fact that holds now has held for the bot's reaction time (at once for the expert);
    /// since keeps when it began (-1 while it does not hold).
    bool Noticed(bool now, float& since) const;
    /// The casual thumb's stray from the intended way, in radians; it drifts slowly.
    float Wander();
    void StandStill() { _finger.Release(); }
    bool TapButton(const Engine::Button& button);
    bool TapWhenReady(const Engine::Button* button);
    void ChooseErrand(Engine::Vector3 body, bool full, const Surroundings& seen);
    void AfterSale(const Surroundings& seen);
    bool BuyAnUpgrade();
    bool NearestHoney(Engine::Vector3 from, Engine::Vector3& nearest) const;
    Surroundings LookAround(Engine::Vector3 body, const Engine::Transform& character);
    /// The player's vacuum, looked up once per player (a search of its children).
    const ParticleKiller* VacuumOf(Player& player);
    /// Stops walking for a pickup that is still there after a while (too big to eat yet, or the
    /// backpack has no room): a person gives up on it for some time.
    void GiveUpOnStalePickup(Surroundings& seen);
    /// to, or the foot of the stairs (the nearest safe place) while from is up on them.
    static Engine::Vector3 DownTheStairs(const Landmark* stair, Engine::Vector3 from, Engine::Vector3 to);
    Engine::Vector3 AroundTakenBees(Engine::Vector3 from, Engine::Vector3 to) const;
    Engine::Vector3 Unstick(Engine::Vector3 from, Engine::Vector3 to);

    BotSkill _skill;
    bool _idleInPlay;
    PointerDriver _finger;
    Errand _errand = Errand::Honey;
    const Engine::GameObject* _shownScreen = nullptr;
    float _screenShownAt = 0.0f;
    float _errandSince = 0.0f;
    float _shelterAgainAt = 0.0f;
    float _progressCheckedAt = 0.0f;
    Engine::Vector3 _progressFrom;
    float _detourUntil = 0.0f;
    Engine::Vector3 _detour;
    float _fullSince = -1.0f;        ///< since when the backpack shows full (-1: it does not)
    float _chaserNearSince = -1.0f;  ///< since when a chaser is near (-1: none is)
    float _wander = 0.0f;
    float _wanderPhase = -1.0f;
    Engine::Ref<Landmark> _chasedPickup;
    float _pickupSince = 0.0f;
    Engine::Ref<Landmark> _givenUp;
    float _givenUpUntil = 0.0f;
    std::vector<Landmark*> _marks;
    Engine::Ref<Player> _vacuumOwner;
    Engine::Ref<ParticleKiller> _vacuum;
};

}  // namespace Brisklet::Game::Autoplay
