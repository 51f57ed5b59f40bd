/*
 * Keeps one list of live components per queried type, all in shared state made on first use.
 * Register adds a list and fills it from list 0; Join gives a component its sequence number and
 * appends it to each matching list; Leave turns its entries into holes. The casts are decided once
 * per dynamic type and stored as byte offsets, so later components of that type need no cast.
 */
#include "engine/core/ComponentIndex.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace Engine {

// A dynamic type's lists, with the offset from Component* to each list's type
// (constant for one dynamic type), so joining casts nothing once decided.
struct ComponentIndex::TypeEntry {
    struct Membership {
        uint32_t list;
        std::ptrdiff_t offset;
    };
    std::vector<Membership> lists;
    uint32_t decidedLists = 0;  // lists [0, decidedLists) were tested against this type
};

namespace {

constexpr size_t MinHolesToCompact = 32;

struct List {
    void* (*cast)(Component*);
    std::vector<ComponentIndex::Member> members;
    size_t holes = 0;
};

struct State {
    // List 0 holds every component: a new list is filled from it. A deque keeps lists in place.
    std::deque<List> lists{List{[](Component* c) -> void* { return c; }, {}, 0}};
    // Entries are held by pointer so they stay in place as the map grows; each joined component
    // keeps a raw pointer to its own.
    std::unordered_map<std::type_index, std::unique_ptr<ComponentIndex::TypeEntry>> entries;
    uint64_t nextSequence = 1;
};

// Never destroyed: components owned by other statics may die after this file's statics.
State& Index() {
    static State* state = new State();
    return *state;
}

// If the interface part of an object lies 16 bytes past its Component part, the offset is 16, and
// Apply adds it back for another object of the same dynamic type.
std::ptrdiff_t OffsetOf(const Component& component, const void* typed) {
    return static_cast<const char*>(typed) - reinterpret_cast<const char*>(&component);
}

void* Apply(Component& component, std::ptrdiff_t offset) {
    return reinterpret_cast<char*>(&component) + offset;
}

// Tests only the lists added since the last call: with decidedLists at 3 and five lists, it tries
// ids 3 and 4, then stores 5. Ids are appended in ascending order, which Register relies on.
void Decide(State& state, ComponentIndex::TypeEntry& entry, Component& component) {
    for (uint32_t id = entry.decidedLists; id < state.lists.size(); ++id)
        if (void* typed = state.lists[id].cast(&component))
            entry.lists.push_back({id, OffsetOf(component, typed)});
    entry.decidedLists = static_cast<uint32_t>(state.lists.size());
}

void Compact(List& list) {
    std::erase_if(list.members, [](const ComponentIndex::Member& m) { return m.component == nullptr; });
    list.holes = 0;
}

// Holes keep their sequence number, so the list stays sorted and the binary search still works
// among them.
void Remove(List& list, uint64_t sequence) {
    auto it = std::lower_bound(list.members.begin(), list.members.end(), sequence,
                               [](const ComponentIndex::Member& m, uint64_t s) { return m.sequence < s; });
    if (it == list.members.end() || it->sequence != sequence || !it->component) return;
    it->component = nullptr;
    it->typed = nullptr;
    // Both conditions must hold: 40 members compact at 32 holes, while 100 members wait for the
    // 51st. This keeps the cost of compaction small per removal.
    if (++list.holes >= MinHolesToCompact && list.holes * 2 > list.members.size()) Compact(list);
}

}  // namespace

// The reference survives the adding of lists, but a Join or a compaction can invalidate iterators
// into the vector.
const std::vector<ComponentIndex::Member>& ComponentIndex::Members(uint32_t listId) {
    return Index().lists[listId].members;
}

uint32_t ComponentIndex::Register(CastFunction cast) {
    State& state = Index();
    const auto id = static_cast<uint32_t>(state.lists.size());
    state.lists.push_back(List{cast, {}, 0});
    List& everything = state.lists[0];
    // The loop below dereferences each component, so holes have to go first.
    if (everything.holes) Compact(everything);
    for (const Member& m : everything.members) {
        Decide(state, *m.component->_indexEntry, *m.component);
        // Every type matches list 0, so back() exists, and a match with the new list, having the
        // highest id, is always last.
        const TypeEntry::Membership& last = m.component->_indexEntry->lists.back();
        if (last.list == id)
            state.lists[id].members.push_back({m.sequence, m.component, Apply(*m.component, last.offset)});
    }
    return id;
}

void ComponentIndex::Join(Component& component) {
    State& state = Index();
    std::unique_ptr<TypeEntry>& slot = state.entries[std::type_index(typeid(component))];
    if (!slot) slot = std::make_unique<TypeEntry>();
    Decide(state, *slot, component);
    component._indexEntry = slot.get();
    component._indexSequence = state.nextSequence++;
    for (const TypeEntry::Membership& m : slot->lists)
        state.lists[m.list].members.push_back(
            {component._indexSequence, &component, Apply(component, m.offset)});
}

// Runs from the base destructor, where typeid would no longer give the derived type, so it relies
// on the entry stored by Join.
void ComponentIndex::Leave(Component& component) {
    if (!component._indexEntry) return;
    State& state = Index();
    for (const TypeEntry::Membership& m : component._indexEntry->lists)
        Remove(state.lists[m.list], component._indexSequence);
    component._indexEntry = nullptr;
}

}  // namespace Engine
