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
        _call = &WriteAll<F>;
    }
    /// Writes the first count floats of each value to variable.
    void BindDirect(float* variable, int count) { Bind(Direct{variable, count}); }
    /// The variable of a writer made by BindDirect (only meaningful for those).
    float* variable() const { return std::launder(reinterpret_cast<const Direct*>(_storage))->variable; }
    void Reset() { _call = nullptr; }
    /// Keeps the captures but makes every later call do nothing (safe while the setter runs).
    void Mute() { _call = &SkipAll; }
    explicit operator bool() const { return _call != nullptr; }
    void operator()(const float* value) { _call(this, 1, value, 0); }

    /// Calls writers[i] with values + i * stride for the leading writers (at most count) that
    /// have the same kind of setter as writers[0], in one loop; returns how many it took
    /// (a leading run of muted writers is taken without calls).
    static size_t WriteLeading(ValueWriter* writers, size_t count, const float* values, size_t stride) {
        return writers[0]._call(writers, count, values, stride);
    }

private:
    using Call = size_t (*)(ValueWriter* writers, size_t count, const float* values, size_t stride);

    struct Direct {
        float* variable;
        int count;
        void operator()(const float* value) const {
            for (int i = 0; i < count; ++i) variable[i] = value[i];
        }
    };

    // A setter may mute writers later in the run (by killing their tweens): the run stops there.
    template <class F>
    static size_t WriteAll(ValueWriter* writers, size_t count, const float* values, size_t stride) {
        size_t i = 0;
        for (; i < count && writers[i]._call == &WriteAll<F>; ++i)
            (*std::launder(reinterpret_cast<F*>(writers[i]._storage)))(values + i * stride);
        return i;
    }
    static size_t SkipAll(ValueWriter* writers, size_t count, const float*, size_t) {
        size_t i = 0;
        while (i < count && writers[i]._call == &SkipAll) ++i;
        return i;
    }

    alignas(void*) unsigned char _storage[Capacity];
    Call _call = nullptr;
};

}  // namespace Engine::TweenDetail
