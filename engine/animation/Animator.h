#pragma once
// Named animation parameters and a playback clock for procedural animation.
// The renderer (or a pose component) reads the parameters and time() each frame.
//
//   animator->SetBool("isRunning", true);
//   animator->SetTrigger("sting");            // stays set until consumed or reset
//   if (animator->ConsumeTrigger("sting")) PlaySting();
//   animator->speed = 2.0f;                   // plays twice as fast
//
// Parameters spring into existence when first set; reading an unknown one gives
// false or 0. A parameter name holds one value kind; setting it as another kind
// replaces it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {

class TypeRegistry;

class Animator final : public Behaviour {
public:
    /// Registers the component with the type registry.
    static void RegisterType(TypeRegistry& registry);

    /// Playback speed multiplier; 0 freezes, negative plays backwards.
    float speed = 1.0f;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Sets a trigger: a bool that stays on until ConsumeTrigger or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// True (and resets it) when the trigger was set.
    bool ConsumeTrigger(std::string_view name);
    /// Whether a parameter of that name exists.
    bool HasParameter(std::string_view name) const;

    /// Animation time in seconds: scaled game time times speed, summed every frame.
    float time() const { return _time; }

protected:
    void Update() override;

private:
    enum class Kind { Bool, Float, Trigger };
    struct Parameter {
        std::string name;
        Kind kind;
        float value;
    };
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    void Set(std::string_view name, Kind kind, float value);

    std::vector<Parameter> _parameters;
    float _time = 0.0f;
};

}  // namespace Engine
