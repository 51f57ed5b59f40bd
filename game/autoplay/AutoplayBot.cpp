#include "game/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fluid/FluidSolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextLabel.h"
#include "game/autoplay/Landmark.h"
#include "game/economy/CoinText.h"
#include "game/hazards/HealthBarController.h"
#include "game/player/Player.h"
#include "game/screens/DieCanvas.h"
#include "game/screens/GameCanvas.h"
#include "game/screens/MainCanvas.h"
#include "game/screens/WinCanvas.h"
#include "game/vacuum/ParticleKiller.h"

namespace Brisklet::Game::Autoplay {

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr float ArrivedDistance = 0.6f;      // close enough to a pad's centre
constexpr float BeeAlarmDistance = 5.0f;     // a bee this close is a threat
constexpr float SellWait = 1.5f;             // seconds on the sell pad for the dollars to land
constexpr float ShelterTime = 4.0f;          // seconds on the stairs before going back out
constexpr float ShelterCooldown = 12.0f;     // seconds after coming down before sheltering again
constexpr float ProgressInterval = 2.0f;     // how often the bot checks that it gets anywhere
constexpr float StuckDistance = 0.3f;        // moving less than this per interval is being stuck
constexpr float DetourTime = 1.0f;           // seconds of walking sideways out of a corner
constexpr float StickReach = 0.9f;           // how far the finger drags, as a fraction of the stick's radius
constexpr float HoneyUnderBody = 0.8f;       // honey this close to the body is out of the mouth's reach
constexpr float TakenBeeClearance = 1.6f;    // how close the body passes a bee in the vacuum's grip
constexpr float SwallowedScale = 0.95f;      // a chaser shrinking below this is going into the vacuum
constexpr float PickupDetour = 6.0f;         // the expert walks this far off its way for a pickup
constexpr float PickupPatience = 1.5f;       // seconds beside a pickup that stays before giving up on it
constexpr float GiveUpTime = 20.0f;          // seconds a given-up pickup is ignored
constexpr float CasualAlarmDistance = 4.0f;  // the casual bot turns on a chaser only this close
constexpr float CasualPickupReach = 2.0f;    // it eats only what lies this close to its way
constexpr float CasualCarefulDistance = 4.0f;  // nearer targets than this get a steadier thumb
constexpr float CasualWanderRadians = 0.45f;   // the most its thumb strays (about 25 degrees)

bool Shown(const Engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

// Looks only at the game object; whether the component itself is enabled plays no part.
bool Shown(const Engine::Component* component) {
    return component && Shown(&component->gameObject());
}

Vector2 Centre(const Engine::GameObject& object) {
    const Engine::Rect rect = Engine::RectTransform::ScreenRectOf(object);
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

// Drops the height, so distances and directions are measured on the ground plane.
Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

float FlatDistance(Vector3 a, Vector3 b) {
    return Flat(a - b).Magnitude();
}

bool Swallowed(const Landmark& chaser) {
    return chaser.transform().localScale().x < SwallowedScale;
}

// Reads the number at the start of a label. A null label, or text that doesn't begin with a
// number, gives 0.
float Amount(const Engine::TextLabel* label) {
    return label ? std::strtof(label->text.c_str(), nullptr) : 0.0f;
}

}  // namespace

void AutoplayBot::Drive() {
    _finger.BeginFrame();
    const float now = Engine::Time::unscaledTime();
    auto* win = Tavoro::Common::Menu<WinCanvas>::Instance();
    auto* die = Tavoro::Common::Menu<DieCanvas>::Instance();
    auto* main = Tavoro::Common::Menu<MainCanvas>::Instance();
    auto* game = Tavoro::Common::Menu<GameCanvas>::Instance();
    // The order is the priority when several menus are active: the win and death screens come
    // before the main and game screens.
    const Engine::Component* screen = Shown(win)    ? static_cast<Engine::Component*>(win)
                                      : Shown(die)  ? static_cast<Engine::Component*>(die)
                                      : Shown(main) ? static_cast<Engine::Component*>(main)
                                      : Shown(game) ? static_cast<Engine::Component*>(game)
                                                    : nullptr;
    const Engine::GameObject* shown = screen ? &screen->gameObject() : nullptr;
    // A new screen restarts the reaction delay and drops the old errand, so a fresh round begins
    // with honey.
    if (shown != _shownScreen) {
        _shownScreen = shown;
        _screenShownAt = now;
        _errand = Errand::Honey;
    }
    if (!screen) {
        StandStill();
    } else if (screen == win) {
        TapWhenReady(win->nextLevelButton.get());
    } else if (screen == die) {
        TapWhenReady(die->tryAgainButton.get());
    } else if (screen == main) {
        // The tap lands on the middle of the width at three quarters of the height. Once it is
        // reported done the delay starts again, which leaves at least 0.8 s before another.
        if (now - _screenShownAt >= ReactionTime &&
            _finger.Tap({Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.75f}))
            _screenShownAt = now;
    } else if (auto* player = Engine::GameObject::FindObjectOfType<Player>(); screen == game && player) {
        Play(*player);
    } else {
        // Reached when the game screen is up but no Player is found.
        StandStill();
    }
}

// Taps the button once it is active, interactable and the screen has been up for ReactionTime.
// Until then the finger stays lifted. A tap that isn't reported done is tried again on the next
// frame.
bool AutoplayBot::TapWhenReady(const Engine::Button* button) {
    const float now = Engine::Time::unscaledTime();
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable() ||
        now - _screenShownAt < ReactionTime) {
        StandStill();
        return false;
    }
    if (!TapButton(*button)) return false;
    _screenShownAt = now;  // give the screen time to answer before tapping again
    return true;
}

bool AutoplayBot::TapButton(const Engine::Button& button) {
    return _finger.Tap(Centre(button.gameObject()));
}

void AutoplayBot::Play(Player& player) {
    const Engine::Joystick* stick = player.joystick.get();
    if (_idleInPlay || !stick || !stick->gameObject().activeInHierarchy()) {
        StandStill();
        return;
    }
    const ParticleKiller* vacuum = VacuumOf(player);
    const bool full = vacuum && vacuum->IsFull();
    const Vector3 body = player.transform().position();
    const Surroundings seen = LookAround(body, player.transform());
    // A first-time player sees that the backpack is full a moment late.
    ChooseErrand(body, Noticed(full, _fullSince), seen);
    if (_errand == Errand::Upgrade && BuyAnUpgrade()) return;

    Vector3 target = body;
    switch (_errand) {
        case Errand::Honey: {
            bool found = false;
            target = HoneyErrandTarget(body, vacuum ? vacuum->transform().position() : body, seen, found);
            if (!found) {
                StandStill();
                return;
            }
            break;
        }
        case Errand::Sell:
            if (seen.sellPad) target = seen.sellPad->transform().position();
            break;
        case Errand::Upgrade:
            if (seen.upgradePad) target = seen.upgradePad->transform().position();
            break;
        case Errand::Shelter:
            if (const Landmark* stair = seen.shelter) {
                // Walk up the steps along the stair's +x to the platform, from its foot.
                const Vector3 local = stair->transform().InverseTransformPoint(body);
                const bool beside = local.x < 0.0f && std::abs(local.z) > 1.2f;
                target = stair->transform().TransformPoint(beside ? Vector3(-1.0f, 0.0f, 0.0f)
                                                                  : Vector3(3.5f, 0.0f, 0.0f));
            }
            break;
    }
    if (FlatDistance(body, target) < (_errand == Errand::Honey ? 0.15f : ArrivedDistance * 0.5f)) {
        StandStill();
        return;
    }
    if (_errand != Errand::Shelter) target = DownTheStairs(seen.shelter, body, target);
    Steer(*stick, body, Unstick(body, AroundTakenBees(body, target)));
}

const ParticleKiller* AutoplayBot::VacuumOf(Player& player) {
    if (_vacuumOwner.get() != &player || !_vacuum) {
        _vacuumOwner = &player;
        _vacuum = player.GetComponentInChildren<ParticleKiller>(true);
    }
    return _vacuum.get();
}

Vector3 AutoplayBot::HoneyErrandTarget(Vector3 body, Vector3 mouth, const Surroundings& seen, bool& found) {
    found = true;
    if (const Landmark* chaser = seen.chaser) {
        const Vector3 at = chaser->transform().position();
        // The vacuum in front takes a chaser whole: the expert turns onto one that comes near, a
        // first-time player only onto one that is already close.
        const bool near = seen.chaserDistance < (Casual() ? CasualAlarmDistance : BeeAlarmDistance);
        if (Noticed(near, _chaserNearSince)) return at;
    }
    if (seen.pickup && seen.pickupDistance < (Casual() ? CasualPickupReach : PickupDetour))
        return seen.pickup->transform().position();
    Vector3 honey;
    if (!NearestHoney(mouth, honey)) {
        found = false;
        return body;
    }
    // Behind the mouth, under the body: step back from it, then turn the vacuum onto it.
    if (FlatDistance(body, honey) < HoneyUnderBody) return body + Flat(body - honey).Normalized() * 2.0f;
    return honey;
}

void AutoplayBot::ChooseErrand(Vector3 body, bool full, const Surroundings& seen) {
    const float now = Engine::Time::unscaledTime();
    const auto change = [&](Errand errand) {
        if (_errand == errand) return;
        _errand = errand;
        _errandSince = now;
    };
    const bool chaserNear = seen.chaser && seen.chaserDistance < BeeAlarmDistance;
    const auto* health = Engine::GameObject::FindObjectOfType<HealthBarController>();
    const bool stung = health && Shown(health->cooldownBar.get());
    if (_errand == Errand::Shelter) {
        if (now - _errandSince < ShelterTime && seen.shelter != nullptr) return;
        change(full ? Errand::Sell : Errand::Honey);
        // Chasers freeze while the character shelters, so they are still near when it comes down: it
        // takes them on with the vacuum for a while instead of going straight back up.
        _shelterAgainAt = now + ShelterCooldown;
        return;
    }
    if (chaserNear && stung && now >= _shelterAgainAt && seen.shelter) {
        change(Errand::Shelter);
        return;
    }
    switch (_errand) {
        case Errand::Honey:
            if (full) change(Errand::Sell);
            break;
        case Errand::Sell: {
            const Landmark* pad = seen.sellPad;
            if (!pad) {
                change(Errand::Honey);
                break;
            }
            if (FlatDistance(body, pad->transform().position()) > ArrivedDistance || full) {
                _errandSince = now;
                break;
            }
            if (now - _errandSince >= SellWait) AfterSale(seen);
            break;
        }
        case Errand::Upgrade:
            if (full) change(Errand::Sell);
            break;
        case Errand::Shelter:
            break;
    }
}

void AutoplayBot::AfterSale(const Surroundings& seen) {
    const auto* game = Tavoro::Common::Menu<GameCanvas>::Instance();
    const auto* coins = Engine::GameObject::FindObjectOfType<CoinText>();
    bool affordable = false;
    if (game && coins) {
        const float balance = Amount(coins->coinText.get());
        affordable = (game->capacityClickCount < 4 && balance >= Amount(game->capacityText.get())) ||
                     (game->speedClickCount < 4 && balance >= Amount(game->speedText.get())) ||
                     (game->sizeClickCount < 4 && balance >= Amount(game->sizeText.get()));
    }
    const bool go = affordable && seen.upgradePad;
    _errand = go ? Errand::Upgrade : Errand::Honey;
    _errandSince = Engine::Time::unscaledTime();
}

bool AutoplayBot::BuyAnUpgrade() {
    const auto* game = Tavoro::Common::Menu<GameCanvas>::Instance();
    if (!game || !Shown(game->upgradePanel.get())) return false;
    // The panel shows while the character stands on the pad; white buttons can be bought. The expert
    // takes them in order; a casual player the cheapest, once a visit.
    const Engine::Image* images[] = {game->capacityImage.get(), game->speedImage.get(),
                                     game->sizeImage.get()};
    const Engine::TextLabel* prices[] = {game->capacityText.get(), game->speedText.get(),
                                         game->sizeText.get()};
    const Engine::Button* choice = nullptr;
    float cheapest = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const Engine::Image* image = images[i];
        if (!image || image->color.g < 0.99f || image->color.b < 0.99f) continue;
        const auto* button = image->GetComponent<Engine::Button>();
        if (!button || !button->IsInteractable()) continue;
        if (choice && Amount(prices[i]) >= cheapest) continue;
        choice = button;
        cheapest = Amount(prices[i]);
        if (!Casual()) break;
    }
    if (!choice) {
        _errand = Errand::Honey;
        return false;
    }
    if (Engine::Time::unscaledTime() - _errandSince < ReactionTime) {
        StandStill();
        return true;
    }
    if (TapButton(*choice)) {
        _errandSince = Engine::Time::unscaledTime();
        if (Casual()) _errand = Errand::Honey;
    }
    return true;
}

void AutoplayBot::Steer(const Engine::Joystick& stick, Vector3 from, Vector3 to) {
    Vector3 way = Flat(to - from).Normalized();
    if (Casual()) {
        // The thumb strays less as the target comes close: a person aims at what is near.
        const float stray = Wander() * std::min(1.0f, FlatDistance(from, to) / CasualCarefulDistance);
        const float c = std::cos(stray);
        const float s = std::sin(stray);
        way = {way.x * c - way.z * s, 0.0f, way.x * s + way.z * c};
    }
    const Engine::Rect area = Engine::RectTransform::ScreenRectOf(stick.gameObject());
    const Vector2 centre = Centre(stick.gameObject());
    const float radius = 0.5f * std::min(area.width, area.height) * StickReach;
    if (!_finger.IsDown()) {
        _finger.Hold(centre);  // press at the centre first, then drag: a tap off-centre would jump
        return;
    }
    _finger.Hold({centre.x + way.x * radius, centre.y + way.z * radius});
}

bool AutoplayBot::Noticed(bool now, float& since) const {
    const float time = Engine::Time::unscaledTime();
    if (!now) {
        since = -1.0f;
        return false;
    }
    if (since < 0.0f) since = time;
    return !Casual() || time - since >= CasualReactionDelay;
}

float AutoplayBot::Wander() {
    // Two slow waves of a phase drawn once per bot: a thumb that drifts to one side and back.
    if (_wanderPhase < 0.0f) _wanderPhase = Engine::Random::Range(0.0f, 6.2831853f);
    const float t = Engine::Time::time();
    return CasualWanderRadians * (0.6f * std::sin(t * 1.7f + _wanderPhase) + 0.4f * std::sin(t * 0.63f));
}

Vector3 AutoplayBot::DownTheStairs(const Landmark* stair, Vector3 from, Vector3 to) {
    // The platform's only way down is its steps: its other edges drop further than a character steps.
    if (!stair) return to;
    const Vector3 local = stair->transform().InverseTransformPoint(from);
    const bool onTheStair = local.x > -0.5f && local.x < 4.6f && std::abs(local.z) < 1.6f && from.y > 0.15f;
    return onTheStair ? stair->transform().TransformPoint(Vector3(-1.5f, 0.0f, local.z)) : to;
}

Vector3 AutoplayBot::AroundTakenBees(Vector3 from, Vector3 to) const {
    // A bee in the vacuum's grip still stings the body it touches: keep clear of it on the way.
    const Vector3 way = Flat(to - from).Normalized();
    for (const Landmark* chaser : _marks) {
        if (chaser->kind != LandmarkKind::Chaser || !Swallowed(*chaser)) continue;
        const Vector3 off = Flat(chaser->transform().position() - from);
        if (off.Magnitude() > TakenBeeClearance || Vector3::Dot(off, way) <= 0.0f) continue;
        const Vector3 side(-off.z, 0.0f, off.x);
        return from + (Vector3::Dot(side, way) >= 0.0f ? side : side * -1.0f).Normalized() * 2.0f;
    }
    return to;
}

// Every 2 s compares the position with the last one noted. Less than 0.3 units of movement, with
// the target more than 1 unit away, starts a one-second detour at right angles to the way.
Vector3 AutoplayBot::Unstick(Vector3 from, Vector3 to) {
    const float now = Engine::Time::unscaledTime();
    // The offset is added to the current position, so the detour point moves ahead of the body and
    // isn't reached.
    if (now < _detourUntil) return from + _detour;
    if (now - _progressCheckedAt < ProgressInterval) return to;
    const bool stuck = FlatDistance(from, _progressFrom) < StuckDistance && FlatDistance(from, to) > 1.0f;
    _progressCheckedAt = now;
    _progressFrom = from;
    if (!stuck) return to;
    const Vector3 way = Flat(to - from).Normalized();
    // The side follows the parity of the clock's whole seconds. Walking along +x at 10.4 s gives
    // +1 and a detour of (0, 0, 3); at 11.4 s it would be (0, 0, -3).
    const float side = (static_cast<int>(now) % 2 == 0) ? 1.0f : -1.0f;
    _detour = Vector3(-way.z * side, 0.0f, way.x * side) * 3.0f;
    _detourUntil = now + DetourTime;
    return from + _detour;
}

// Scans all particles by ground distance. When it returns false, nearest is left as it was.
bool AutoplayBot::NearestHoney(Vector3 from, Vector3& nearest) const {
    auto* solver = Engine::GameObject::FindObjectOfType<Engine::FluidSolver>();
    if (!solver) return false;
    const Engine::Fluid::Solver& fluid = solver->Simulation();
    // Negative means no particle has been seen yet, as a real distance can't be.
    float best = -1.0f;
    for (int i = 0; i < fluid.ParticleCount(); ++i) {
        const Vector3 p = fluid.Position(i);
        const float d = FlatDistance(p, from);
        if (best < 0.0f || d < best) {
            best = d;
            nearest = p;
        }
    }
    return best >= 0.0f;
}

AutoplayBot::Surroundings AutoplayBot::LookAround(Vector3 body, const Engine::Transform& character) {
    _marks.clear();  // the search appends
    Engine::GameObject::FindObjectsOfType(_marks);
    Surroundings seen;
    float shelterDistance = 0.0f;
    const float now = Engine::Time::unscaledTime();
    for (Landmark* mark : _marks) {
        const float d = FlatDistance(mark->transform().position(), body);
        switch (mark->kind) {
            case LandmarkKind::Chaser:
                if (Swallowed(*mark) || (seen.chaser && d >= seen.chaserDistance)) break;
                seen.chaser = mark;
                seen.chaserDistance = d;
                break;
            case LandmarkKind::Pickup:
                // One being eaten flies along with the character.
                if (mark->transform().IsChildOf(character) || (_givenUp == mark && now < _givenUpUntil))
                    break;
                if (seen.pickup && d >= seen.pickupDistance) break;
                seen.pickup = mark;
                seen.pickupDistance = d;
                break;
            case LandmarkKind::SellPad:
                if (!seen.sellPad) seen.sellPad = mark;
                break;
            case LandmarkKind::UpgradePad:
                if (!seen.upgradePad) seen.upgradePad = mark;
                break;
            case LandmarkKind::SafeZone:
                if (seen.shelter && d >= shelterDistance) break;
                seen.shelter = mark;
                shelterDistance = d;
                break;
        }
    }
    GiveUpOnStalePickup(seen);
    return seen;
}

void AutoplayBot::GiveUpOnStalePickup(Surroundings& seen) {
    const float now = Engine::Time::unscaledTime();
    if (!seen.pickup || seen.pickupDistance > ArrivedDistance * 2.0f || _chasedPickup != seen.pickup) {
        _chasedPickup = seen.pickup;
        _pickupSince = now;
        return;
    }
    if (now - _pickupSince < PickupPatience) return;
    _givenUp = seen.pickup;
    _givenUpUntil = now + GiveUpTime;
    seen.pickup = nullptr;
}

}  // namespace Brisklet::Game::Autoplay
