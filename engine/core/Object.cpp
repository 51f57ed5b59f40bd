/*
 * Gives each object a slot in a shared table for its whole life and carries out destruction,
 * deferred or immediate. The base constructor takes a slot and the base destructor gives it back
 * with a new generation, which turns outstanding handles null. The table publishes its storage to
 * Object's static pointers so that handles resolve inline.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

// Slot table behind every ObjectHandle. Slot 0 stays empty so a default handle is null.
struct LivenessTable {
    using Slot = Object::LivenessSlot;
    std::vector<Slot> slots{1};
    std::vector<uint32_t> freeSlots;
    size_t live = 0;

    ObjectHandle Acquire(Object* object) {
        uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
            // Growth may move the storage, so pointer and count are republished; reusing a free
            // slot moves nothing.
            Object::_slots = slots.data();
            Object::_slotCount = static_cast<uint32_t>(slots.size());
        }
        slots[index].object = object;
        ++live;
        return {index, slots[index].generation};
    }

    void Release(ObjectHandle handle) {
        Slot& slot = slots[handle.index];
        slot.object = nullptr;
        // Makes old handles stale before reuse: after {5, 1} is released, slot 5 is next handed
        // out as {5, 2}.
        ++slot.generation;
        freeSlots.push_back(handle.index);
        --live;
    }
};

namespace {

// Never destroyed, so objects owned by other statics can still release their slots at exit.
LivenessTable& Table() {
    static LivenessTable* table = new LivenessTable();
    return *table;
}

}  // namespace

Object::Object() : _handle(Table().Acquire(this)) {}

Object::~Object() {
    Table().Release(_handle);
}

size_t Object::LiveCount() {
    return Table().live;
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->_destroyPending) return;
    Runtime* runtime = Runtime::Current();
    if (!runtime) {
        DestroyImmediate(obj);
        return;
    }
    // A delayed request leaves the flag clear, so a later call without delay can still destroy the
    // object sooner.
    if (delaySeconds <= 0.0f) obj->_destroyPending = true;
    runtime->QueueDestroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    obj->DestroyNow();
}

void Object::DestroyNow() {
    delete this;
}

}  // namespace Engine
