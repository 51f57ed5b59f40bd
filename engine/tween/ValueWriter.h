#pragma once
// The setter of a tween: a small callable (at most 16 bytes of trivially copyable
// captures, such as a reference and an axis) stored inline and called through one
// function pointer, or a plain float variable that the manager may write without
// the call. Writing a value neither allocates nor chases pointers; a run of writers
// with the same kind of setter is written by one call that loops over them.
#include <cstddef>
#include <new>
#include <type_traits>

namespace Engine::TweenDetail {

class ValueWriter {
public:
    static constexpr size_t Capacity = 16;

    /// Stores f, a callable taking const float*.
    template <class F>
    void Bind(F f) {
        static_assert(
            sizeof(F) <= Capacity && alignof(F) <= alignof(void*) && std::is_trivially_copyable_v<F>,
            "a tween setter captures at most 16 bytes of trivially copyable state (pointers, refs)");
        new (_storage) F(f);
        _call = [](ValueWriter* writers, size_t count, const float* values, size_t stride) {
            for (size_t i = 0; i < count; ++i)
                (*std::launder(reinterpret_cast<F*>(writers[i]._storage)))(values + i * stride);
        };
    }
    /// Writes the first count floats of each value to variable.
    void BindDirect(float* variable, int count) { Bind(Direct{variable, count}); }
    /// The variable of a writer made by BindDirect (only meaningful for those).
    float* variable() const { return std::launder(reinterpret_cast<const Direct*>(_storage))->variable; }
    void Reset() { _call = nullptr; }
    /// Keeps the captures but makes every later call do nothing (safe while the setter runs).
    void Mute() {
        _call = [](ValueWriter*, size_t, const float*, size_t) {};
    }
    explicit operator bool() const { return _call != nullptr; }
    void operator()(const float* value) { _call(this, 1, value, 0); }

    /// True when other calls the same kind of setter (or both are muted), so one WriteRun serves both.
    bool SameSetter(const ValueWriter& other) const { return _call == other._call; }
    /// Calls writers[i] with values + i * stride for i below count; all share writers[0]'s setter.
    static void WriteRun(ValueWriter* writers, size_t count, const float* values, size_t stride) {
        writers[0]._call(writers, count, values, stride);
    }

private:
    struct Direct {
        float* variable;
        int count;
        void operator()(const float* value) const {
            for (int i = 0; i < count; ++i) variable[i] = value[i];
        }
    };

    alignas(void*) unsigned char _storage[Capacity];
    void (*_call)(ValueWriter* writers, size_t count, const float* values, size_t stride) = nullptr;
};

}  // namespace Engine::TweenDetail
