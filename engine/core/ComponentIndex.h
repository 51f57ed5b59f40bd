#pragma once
// Per-type lists of the live components, so that "every component of type T"
// is answered without walking the scenes.
//
//   for (const ComponentIndex::Member& m : ComponentIndex::Members(ComponentIndex::IdOf<Bee>()))
//       if (m.component) use(static_cast<Bee*>(m.typed));
//
// A queried type (a class or an interface) gets its list on first use, filled
// from the live components; from then on a component joins every list its
// dynamic type matches when it is attached and leaves them when it dies. Lists
// keep creation order; a left member becomes a hole (component == nullptr)
// until the list is compacted, so readers skip holes.
#include <cstdint>
#include <vector>

namespace Engine {

class Component;

class ComponentIndex {
public:
    struct Member {
        uint64_t sequence;     // creation order; lists are sorted by it
        Component* component;  // nullptr once it has left
        void* typed;           // the component cast to the list's type
    };
    struct TypeEntry;  // the lists one dynamic type belongs to

    /// The list id of type T; the list is made (and filled) on the first call.
    template <class T>
    static uint32_t IdOf() {
        static const uint32_t id = Register(&Cast<T>);
        return id;
    }
    /// Members of a list in creation order, holes included.
    static const std::vector<Member>& Members(uint32_t listId);

    /// Adds an attached component to every list its dynamic type matches.
    static void Join(Component& component);
    /// Removes a component from its lists (called from its destructor).
    static void Leave(Component& component);

private:
    using CastFunction = void* (*)(Component*);
    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    static uint32_t Register(CastFunction cast);
};

}  // namespace Engine
