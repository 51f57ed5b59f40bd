#pragma once
// Component, record and configuration types that the content fixtures in
// tests/engine/content/fixtures name, registered by RegisterTestTypes().
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/EventList.h"
#include "engine/content/Prefab.h"
#include "engine/content/SceneReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace ContentTest {

// The order matters: the registry test expects Heather to be 2, and maps keyed by this enum sort
// by these values.
enum class Flavour { Clover, Acacia, Heather };

// The defaults are part of what is tested: a stage that omits bees keeps 0, and an untouched one
// prints a duration of 1.
struct Stage {
    float duration = 1.0f;
    int bees = 0;
    std::vector<std::string> notes;
};

class Settings : public Engine::DataAsset {
public:
    int capacity = 10;
    Flavour flavour = Flavour::Clover;
    std::map<Flavour, float> prices;
    std::unordered_map<std::string, int> limits;
    std::vector<Stage> stages;
    Engine::Ref<Engine::Prefab> beePrefab;
    // Refers to its own type, so one configuration can point to another.
    Engine::Ref<Settings> fallback;
    Engine::SceneReference nextScene;
    // An empty optional means no seed was given, which differs from a seed of 0.
    std::optional<int> seed;
    bool awoken = false;
    void Awake() override { awoken = true; }
};

/// A second configuration type, for references of the wrong asset type.
class Palette : public Engine::DataAsset {
public:
    std::vector<Engine::Color> colors;
};

// Target for event lists. Its three methods cover no argument, an int and a string, and each
// leaves a result in count or last that a test can read.
class Counter : public Engine::Behaviour {
public:
    int count = 0;
    std::string last;
    void Add() { ++count; }
    void AddAmount(int amount) { count += amount; }
    void Say(const std::string& text) { last = text; }
};

/// Destroys its own object at once while it is created: in Awake, or in OnEnable when inOnEnable is set.
class SelfDestroyer : public Engine::Behaviour {
public:
    bool inOnEnable = false;
    void Awake() override {
        if (!inOnEnable) DestroyImmediate(&gameObject());
    }
    void OnEnable() override {
        if (inOnEnable) DestroyImmediate(&gameObject());
    }
};

class Everything : public Engine::Behaviour {
public:
    bool flag = false;
    int number = 0;
    float speed = 1.0f;
    std::string label;
    Flavour flavour = Flavour::Clover;
    Engine::Vector2 size;
    Engine::Vector3 offset;
    Engine::Quaternion turn;
    Engine::Color tint = Engine::Color::White();
    std::vector<int> numbers;
    std::vector<Engine::Ref<Engine::Transform>> points;
    std::map<std::string, float> weights;
    std::map<Flavour, int> stock;
    Stage stage;
    // Three states: unset, false and true.
    std::optional<bool> maybe;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Counter> counter;
    Engine::Ref<Engine::Prefab> spawn;
    Engine::Ref<Settings> settings;
    Engine::SceneReference level;
    Engine::AnimationCurve curve;
    // Takes no value on Invoke, so any argument its calls need has to be stored with them; onScore
    // passes on the int it is invoked with.
    Engine::EventList<> onFire;
    Engine::EventList<int> onScore;
    std::vector<std::string> moments;  // run time: what the moments saw
    void Awake() override;
};

/// Base with its own registered field, to check inherited registrations.
class Pickup : public Engine::Behaviour {
public:
    int value = 1;
};

// Adds one field to the inherited value, so both levels of registration can be told apart.
class Coin : public Pickup {
public:
    float spin = 0.0f;
};

/// Counts its moments; it can't work without its target (a required reference).
class Follower : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> target;
    int enables = 0;  // run time: OnEnable calls
    int updates = 0;  // run time: Update calls

    void OnEnable() override { ++enables; }
    void Update() override { ++updates; }
};

/// Registers every type above (idempotent).
void RegisterTestTypes();

}  // namespace ContentTest
