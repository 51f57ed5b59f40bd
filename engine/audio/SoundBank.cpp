/*
 * Makes each sound once, with an atomic state per slot deciding whether the worker or a caller of
 * Get runs its maker.
 */
#include "engine/audio/SoundBank.h"

#include <utility>

namespace Engine {

SoundBank::SoundBank(int sampleRate, std::vector<Maker> makers)
    : _sampleRate(sampleRate), _makers(std::move(makers)), _slots(new Slot[_makers.size()]) {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    // Started in the body, once the members it reads are initialised.
    _worker = std::thread([this] { MakeInBackground(); });
#endif
}

SoundBank::~SoundBank() {
    _stopping.store(true, std::memory_order_relaxed);
    // The flag is checked between sounds, so this can wait for one maker to finish; the slots must
    // outlive the worker.
    if (_worker.joinable()) _worker.join();
}

const SoundBuffer& SoundBank::Get(size_t index) const {
    const Slot& slot = _slots[index];
    if (slot.state.load(std::memory_order_acquire) != Ready && !TryMake(index)) {
        for (int state = slot.state.load(std::memory_order_acquire); state != Ready;
             state = slot.state.load(std::memory_order_acquire))
            slot.state.wait(state, std::memory_order_acquire);
    }
    return slot.buffer;
}

bool SoundBank::TryMake(size_t index) const {
    const Slot& slot = _slots[index];
    int expected = Pending;
    // Only one thread can move a slot from Pending to Making, so the buffer has a single writer.
    if (!slot.state.compare_exchange_strong(expected, Making, std::memory_order_acq_rel)) return false;
    slot.buffer = _makers[index](_sampleRate);
    // The release store pairs with the acquire loads in Get and IsReady, making the finished
    // buffer visible to them.
    slot.state.store(Ready, std::memory_order_release);
    slot.state.notify_all();
    return true;
}

void SoundBank::MakeAll() const {
    for (size_t i = 0; i < _makers.size(); ++i) Get(i);
}

void SoundBank::MakeInBackground() {
    for (size_t i = 0; i < _makers.size() && !_stopping.load(std::memory_order_relaxed); ++i) TryMake(i);
}

}  // namespace Engine
