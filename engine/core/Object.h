#pragma once
// Base of everything that can be destroyed: scene objects, components, assets.
//
// Every object owns a slot in a liveness table; a Ref<T> holds the slot index and
// its generation, so a reference to a destroyed object reads as null instead of
// dangling (see Ref.h).
//
//   Engine::Object::Destroy(go);           // at the end of the current frame
//   Engine::Object::DestroyImmediate(go);  // now
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Index and generation of an object's liveness slot; index 0 is null.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }
    /// Unique for the lifetime of the process (slot index and generation).
    uint64_t GetInstanceID() const {
        return (static_cast<uint64_t>(_handle.generation) << 32) | _handle.index;
    }
    ObjectHandle handle() const { return _handle; }
    /// True once Destroy was called on it (it is still alive until the end of the frame).
    bool IsDestroyPending() const { return _destroyPending; }

    /// The live object of a handle, or nullptr once it has been destroyed. Inline: every Ref read
    /// and every framework singleton lookup comes through here.
    static Object* Resolve(ObjectHandle handle) {
        if (handle.index >= _slotCount) return nullptr;
        const LivenessSlot& slot = _slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;  // slot 0 never matches
    }
    /// Destroys obj at the end of the current frame, or delaySeconds of game time later.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    /// Destroys obj now: a scene object with its children and components, a component alone.
    static void DestroyImmediate(Object* obj);
    /// Number of live objects (leak checks in tests).
    static size_t LiveCount();

protected:
    /// Runs the object's destruction: callbacks, detaching from its owner, freeing it.
    /// The default deletes the object; owned kinds detach from their owner instead.
    virtual void DestroyNow();
    void MarkDestroyPending() { _destroyPending = true; }

    /// One entry of the liveness table (kept in Object.cpp).
    struct LivenessSlot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

private:
    friend class Runtime;
    friend struct LivenessTable;
    static inline const LivenessSlot* _slots = nullptr;  // the table's storage, moved on growth
    static inline uint32_t _slotCount = 0;
    std::string _name;
    ObjectHandle _handle;
    bool _destroyPending = false;
};

}  // namespace Engine
