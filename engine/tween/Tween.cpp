/*
 * Resolves a small index-and-generation handle to its pooled record afresh on each call. When the
 * generation no longer matches or no manager is live, the lookup gives nullptr, so setters just
 * return the handle and getters return a neutral value. Setters that bear on how a tween is
 * stepped go through Edit, which takes it out of its batch first; the others use Slot and leave it
 * running there.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace Engine {

using namespace TweenDetail;

// Index must name a live record: its current generation is copied, and Release later changes that
// generation, which turns the handle inactive.
Tween Tween::FromIndex(uint32_t index) {
    Tween tween;
    tween._index = index;
    tween._generation = TweenManager::Get().State(index).generation;
    return tween;
}

TweenState* Tween::Slot() const {
    // Current, unlike Get, neither throws nor makes a manager, so a handle that outlives the
    // runtime simply reads as inactive.
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Resolve(_index, _generation) : nullptr;
}

TweenState* Tween::Edit() const {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Edit(_index, _generation) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenState* s = Edit()) {
        s->ease = ease;
        s->Set(CustomEase, false);
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenState* s = Edit()) {
        TweenManager::Get().Extras(_index).curve = curve;
        s->Set(CustomEase, true);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The comparison also turns NaN into 0, since NaN > 0 is false.
    if (TweenState* s = Edit()) s->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenState* s = Edit()) {
        // The record never holds 0 loops: -5 becomes -1, 0 becomes 1 and 3 stays 3.
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        TweenManager::Get().Extras(_index).loopType = type;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenState* s = Slot()) s->Set(SpeedBased, speedBased);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // A batch keeps its own copy of the target, so the tween must leave its lane for the change to
    // count.
    if (TweenState* s = Edit()) s->target = target ? target->handle() : ObjectHandle{};
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenState* s = Slot()) s->Set(AutoKill, autoKill);
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (TweenState* s = Edit()) s->Set(Unscaled, unscaled);
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (TweenState* s = Edit()) s->Set(Snapping, snapping);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (Slot()) TweenManager::Get().Extras(_index).onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Play() {
    TweenState* s = Slot();
    if (s && !s->Has(Nested) && !s->Has(Completed)) s->Set(Playing, true);
    return *this;
}

Tween& Tween::Pause() {
    // A lane advances with its batch clock whatever the flags say, so clearing Playing alone would
    // not stop it.
    if (TweenState* s = Edit()) s->Set(Playing, false);
    return *this;
}

void Tween::Kill(bool complete) {
    TweenState* s = Slot();
    if (s && !s->Has(Nested)) TweenManager::Get().Kill(_index, complete);
}

void Tween::Complete() {
    TweenState* s = Slot();
    if (s && !s->Has(Nested)) TweenManager::Get().Complete(_index);
}

bool Tween::IsActive() const {
    return Slot() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenState* s = Slot();
    return s && s->Has(Playing) && !s->Has(Completed);
}

bool Tween::IsComplete() const {
    const TweenState* s = Slot();
    return s && s->Has(Completed);
}

float Tween::Duration() const {
    const TweenState* s = Slot();
    return s ? s->duration : 0.0f;
}

float Tween::Delay() const {
    const TweenState* s = Slot();
    return s ? s->delay : 0.0f;
}

float Tween::Elapsed() const {
    const TweenState* s = Slot();
    // The position stored in the record stands still while a batch steps the tween, so the manager
    // works it out.
    return s ? static_cast<float>(TweenManager::Get().Position(_index)) : 0.0f;
}

int Tween::Loops() const {
    const TweenState* s = Slot();
    return s ? s->loops : 0;
}

Ease Tween::GetEase() const {
    const TweenState* s = Slot();
    return s ? s->ease : DefaultEase;
}

bool Tween::IsSpeedBased() const {
    const TweenState* s = Slot();
    return s && s->Has(SpeedBased);
}

ObjectHandle Tween::Target() const {
    const TweenState* s = Slot();
    return s ? s->target : ObjectHandle{};
}

}  // namespace Engine
