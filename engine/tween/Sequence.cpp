/*
 * Builds a timeline by forwarding to TweenManager. The builder methods do nothing when the handle
 * no longer resolves to a record, and return the same handle for chaining. Appending is inserting
 * at the current duration, and joining is inserting at the last insert time.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace Engine {

using namespace TweenDetail;

Sequence Sequence::FromIndex(uint32_t index) {
    Sequence sequence;
    // Sequence has no fields of its own, so assigning the Tween part sets the whole handle.
    static_cast<Tween&>(sequence) = Tween::FromIndex(index);
    return sequence;
}

Sequence& Sequence::Append(Tween tween) {
    // The end is read before the insert: after a 1 s tween and a 0.25 s interval, the next one
    // starts at 1.25.
    if (TweenState* s = Slot()) Insert(s->duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (Slot()) Insert(static_cast<float>(TweenManager::Get().Extras(_index).lastInsertTime), tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (Slot() && tween.IsActive()) TweenManager::Get().Insert(_index, time, tween.index());
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenState* s = Slot()) InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (Slot()) TweenManager::Get().InsertCallback(_index, time, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (Slot()) TweenManager::Get().AppendInterval(_index, seconds);
    return *this;
}

int Sequence::ItemCount() const {
    return Slot() ? static_cast<int>(TweenManager::Get().Extras(_index).items.size()) : 0;
}

}  // namespace Engine
