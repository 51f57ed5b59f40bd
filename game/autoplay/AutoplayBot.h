#pragma once
// A bot that plays the game the way a person would: it looks at the loaded scenes (what the screen
// shows) and answers with one finger through the engine's input feed. It taps the main screen to
// start, holds and drags the on-screen stick to steer the vacuum over the honey, carries a full load
// to the sell pad, walks onto the upgrade pad and taps the price buttons it can afford, shelters on
// the stairs when bees close in after a sting (or turns the vacuum on a lone bee), and taps the win
// or try-again button. It never writes game state.
//
//   AutoplayBot bot;
//   while (running) { bot.Drive(); runtime.Step(dt); }
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/autoplay/PointerDriver.h"

namespace Engine {
class Button;
class GameObject;
class Joystick;
}  // namespace Engine

namespace Brisklet::Game {
class Bee;
class Player;
class SellArea;
class Stair;
class UpgradeArea;
}  // namespace Brisklet::Game

namespace Brisklet::Game::Autoplay {

class AutoplayBot {
public:
    /// Seconds a person takes to react to a screen before tapping its button.
    static constexpr float ReactionTime = 0.8f;

    /// idleInPlay: taps through the screens but never steers, so bees get their way (tests of losing).
    explicit AutoplayBot(bool idleInPlay = false) : _idleInPlay(idleInPlay) {}

    /// Looks at the scenes and feeds this frame's input. Call once per frame, before the runtime steps.
    void Drive();

private:
    /// What the character is walking for.
    enum class Errand { Honey, Sell, Upgrade, Shelter };

    /// What Play looks at in the scene, searched once a frame: each search walks every loaded object.
    struct Surroundings {
        const Bee* bee = nullptr;                 ///< the nearest chasing bee
        float beeDistance = 0.0f;                 ///< its distance on the ground plane
        const Stair* stair = nullptr;             ///< the nearest stair
        const SellArea* sellPad = nullptr;        ///< the first active sell pad
        const UpgradeArea* upgradePad = nullptr;  ///< the first active upgrade pad
    };

    void Play(Player& player);
    void Steer(const Engine::Joystick& stick, Engine::Vector3 from, Engine::Vector3 to);
    void StandStill() { _finger.Release(); }
    bool TapButton(const Engine::Button& button);
    bool TapWhenReady(const Engine::Button* button);
    void ChooseErrand(Engine::Vector3 body, bool full, const Surroundings& seen);
    bool BuyAnUpgrade();
    bool NearestHoney(Engine::Vector3 from, Engine::Vector3& nearest) const;
    const Bee* NearestBee(Engine::Vector3 from, float& distance);
    const Stair* NearestStair(Engine::Vector3 from);
    /// to, or the foot of stair (the one nearest to from) while from is up on it.
    static Engine::Vector3 DownTheStairs(const Stair* stair, Engine::Vector3 from, Engine::Vector3 to);
    Engine::Vector3 AroundTakenBees(Engine::Vector3 from, Engine::Vector3 to) const;
    Engine::Vector3 Unstick(Engine::Vector3 from, Engine::Vector3 to);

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
    std::vector<Bee*> _bees;
    std::vector<Stair*> _stairs;
};

}  // namespace Brisklet::Game::Autoplay
