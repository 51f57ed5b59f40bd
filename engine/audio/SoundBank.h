#pragma once
// Sounds synthesised off the main thread: a list of makers, each run once, in list order on a
// background thread that starts with the bank, or on the caller's thread when a sound is asked
// for before the background thread reached it (a web build without threads makes each there).
// Construction costs a thread start, not the synthesis, so boot does not wait for the whole bank.
//
//   Engine::SoundBank bank(48000, {&MakeCoin, &MakeMusic});
//   mixer.Play(bank.Get(0));   // made by now, or made (or waited for) here
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/SoundBuffer.h"

namespace Engine {

class SoundBank {
public:
    /// Renders one sound at a sample rate.
    using Maker = SoundBuffer (*)(int sampleRate);

    /// Starts making every sound in the background.
    SoundBank(int sampleRate, std::vector<Maker> makers);
    /// Waits for the background thread (it stops before the sounds it has not started).
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// The sound at index; made now when nobody has started it, waited for when it is in the making.
    const SoundBuffer& Get(size_t index) const;
    /// Makes or waits for every sound (for a caller that needs them all now, such as an allocation count).
    void MakeAll() const;
    /// Whether the sound at index is ready without waiting.
    bool IsReady(size_t index) const { return _slots[index].state.load(std::memory_order_acquire) == Ready; }
    /// Number of sounds.
    size_t size() const { return _makers.size(); }

private:
    enum State : int { Pending, Making, Ready };
    struct Slot {
        mutable std::atomic<int> state{Pending};
        mutable SoundBuffer buffer;
    };
    // Makes the sound when this thread claims it; returns false when another thread has it.
    bool TryMake(size_t index) const;
    void MakeInBackground();

    int _sampleRate;
    std::vector<Maker> _makers;
    std::unique_ptr<Slot[]> _slots;
    std::atomic<bool> _stopping{false};
    std::thread _worker;
};

}  // namespace Engine
