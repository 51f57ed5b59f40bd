#pragma once
// One static bus per event record type: listeners added and removed by components,
// records emitted synchronously to them.
//
//   namespace Bus = Brisklet::Tavoro::Common::EventBus;
//   Bus::EventBus<LevelStartEvent>::AddListener(Bus::EventListener<LevelStartEvent>::Of<&Spawner::OnLevelStart>(this));
//   Bus::EventBus<LevelStartEvent>::Emit(this, LevelStartEvent(index, virtualIndex));
//
// Components and modules listen through a Subscriptions member (Subscriptions.h), which adds and
// removes their listeners here.
//
// Rules:
//  - Listeners are called in reverse order of addition: the latest first.
//  - Adding does not check for duplicates: a listener added twice runs twice and
//    needs two removals. Removing takes out the earliest-added equal listener;
//    removing one that is not there does nothing.
//  - During an emission (nesting included) the list keeps its indices: a listener
//    removed then is only marked, and marked slots are dropped when the outermost
//    emission of this bus ends. So every listener that was present when an
//    emission began and is still present when its turn comes is called exactly
//    once; one removed before its turn is not called; one added during the
//    emission is not called by it (a nested emission does call it). A listener
//    can remove itself, an earlier or a later listener without any listener being
//    called twice or skipped.
//  - An exception from a listener leaves Emit at once; listeners added before it
//    are not called for that emission.
//  - Every operation first asks for the registered EventBusConfigModule and throws
//    its no-instance exception when none is registered, before touching the list.
//  - With logging off, emitting allocates nothing.
//  - With LogArguments, an emission's entry lists the members its record registers
//    with the type registry (ObjectSummary.h); a marker record registers none.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/FormattedName.h"
#include "framework/core/TavoroCommonException.h"
#include "framework/events/EventBusConfigModule.h"
#include "framework/events/EventListener.h"
#include "framework/utility/ObjectSummary.h"

namespace Brisklet::Tavoro::Common::EventBus {

template <class TEvent>
class EventBus {
public:
    /// The readable name of this bus type, e.g. "EventBus<LevelStartEvent>".
    static const std::string& TypeName() { return Utility::Utils::GetFormattedName<EventBus>(); }

    /// Appends listener; it runs before every listener added earlier. Rejects an empty listener.
    static void AddListener(const EventListener<TEvent>& listener) {
        const EventBusConfigModule& config = Config();
        if (!listener) throw Core::TavoroCommonException(TypeName() + ": Cannot add an empty listener");
        if (config.LogAddListener()) Engine::Log::Info(TypeName() + ": Adding listener");
        _listeners.push_back(listener);
    }

    /// Removes the earliest-added listener equal to listener (same target, same method), if any.
    static void RemoveListener(const EventListener<TEvent>& listener) {
        const EventBusConfigModule& config = Config();
        if (config.LogRemoveListener()) Engine::Log::Info(TypeName() + ": Removing listener");
        if (!listener) return;
        auto found = std::find(_listeners.begin(), _listeners.end(), listener);
        if (found == _listeners.end()) return;
        if (_emitDepth > 0) {
            *found = EventListener<TEvent>::Removed();
            ++_marked;
        } else {
            _listeners.erase(found);
        }
    }

    /// Calls every listener with sender and a copy of e, latest-added first.
    static void Emit(Engine::Object* sender, const TEvent& e) {
        const EventBusConfigModule& config = Config();
        if (config.LogEmit()) LogEmit(e, config.LogArguments());
        EmissionScope scope;
        // Removed slots hold a stub that does nothing, so the walk needs no test. The call reads
        // the slot before it runs, so a listener that adds (and reallocates) is safe.
        for (size_t i = _listeners.size(); i-- > 0;) _listeners[i](sender, e);
    }

    /// Number of listeners currently added.
    static int ListenerCount() { return static_cast<int>(_listeners.size()) - _marked; }

private:
    // Counts nested emissions; the outermost one drops the slots marked during it.
    struct EmissionScope {
        EmissionScope() { ++_emitDepth; }
        ~EmissionScope() {
            if (--_emitDepth == 0 && _marked > 0) {
                std::erase(_listeners, EventListener<TEvent>::Removed());
                _marked = 0;
            }
        }
        EmissionScope(const EmissionScope&) = delete;
        EmissionScope& operator=(const EmissionScope&) = delete;
    };

    static const EventBusConfigModule& Config() { return EventBusConfigModule::Instance(); }

    static void LogEmit(const TEvent& e, bool withArguments) {
        std::string text = TypeName() + ": Emitting to " + std::to_string(ListenerCount()) + " listeners\n";
        if (withArguments) (text += Utility::Extensions::ToObjectSummaryString(e)) += '\n';
        Engine::Log::Info(text);
    }

    static inline std::vector<EventListener<TEvent>> _listeners;
    static inline int _emitDepth = 0;
    static inline int _marked = 0;
};

}  // namespace Brisklet::Tavoro::Common::EventBus
