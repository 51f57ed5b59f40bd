/*
 * Keeps every parameter as a name, a kind and one float, in a list searched from the front. The
 * public setters go through Set, which overwrites or appends, so a name appears once. The getters
 * check the kind before trusting the float, and the clock advances separately in Update.
 */
#include "engine/animation/Animator.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"

namespace Engine {

Animator::Parameter* Animator::Find(std::string_view name) {
    for (Parameter& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    // Shares the search above; casting const away is harmless because that search changes nothing.
    return const_cast<Animator*>(this)->Find(name);
}

void Animator::Set(std::string_view name, Kind kind, float value) {
    if (Parameter* p = Find(name)) {
        p->kind = kind;
        p->value = value;
        return;
    }
    // Appending may move the list, so a pointer from Find must not be kept across a Set.
    _parameters.push_back({std::string(name), kind, value});
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, Kind::Bool, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    // A trigger that is set also reads as true here, without being consumed.
    return p && p->kind != Kind::Float && p->value != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(name, Kind::Float, value);
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->kind == Kind::Float ? p->value : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    Set(name, Kind::Trigger, 1.0f);
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name); p && p->kind == Kind::Trigger) p->value = 0.0f;
}

bool Animator::ConsumeTrigger(std::string_view name) {
    Parameter* p = Find(name);
    if (!p || p->kind != Kind::Trigger || p->value == 0.0f) return false;
    // Cleared before returning, so one SetTrigger satisfies a single caller.
    p->value = 0.0f;
    return true;
}

bool Animator::HasParameter(std::string_view name) const {
    return Find(name) != nullptr;
}

void Animator::Update() {
    _time += Time::deltaTime() * speed;
}

void Animator::RegisterType(TypeRegistry& registry) {
    registry.Component<Animator>("Animator")
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", &Animator::SetTrigger);
}

}  // namespace Engine
