#pragma once
// Records the events of the buses it watches, in emission order, as "Name" or "Name member: value, ..."
// with the frame they came in.
//
//   events.Watch<ChangedCapacityEvent, CoinAmountChangedEvent>();
//   EXPECT_EQ(events.Names(), (Lines{"ChangedCapacityEvent CapacityButtonPrice: 100", ...}));
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "framework/core/FormattedName.h"
#include "framework/events/EventBusTypes.h"
#include "framework/events/Subscriptions.h"
#include "framework/utility/ObjectSummary.h"
#include "game/events/GameEventTypes.h"

namespace GameTest {

using Lines = std::vector<std::string>;

class EventLog {
public:
    struct Entry {
        std::string text;   ///< the record's name and members
        int64_t frame = 0;  ///< Time::frameCount at the emission
    };

    /// Registers the event records, whose registered members the recorded texts show.
    EventLog() {
        Brisklet::Tavoro::Common::EventBus::RegisterEventBusTypes(Engine::TypeRegistry::Global());
        Brisklet::Game::RegisterGameEventTypes(Engine::TypeRegistry::Global());
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog() { Stop(); }

    /// Starts recording every record type given (the bus config module must be registered).
    template <class... E>
    void Watch() {
        (Add<E>(), ...);
    }
    /// Stops recording every bus.
    void Stop() {
        for (const auto& remove : _removers) remove();
        _removers.clear();
    }
    /// The recorded texts, and forgets them.
    Lines Take() {
        Lines texts;
        for (const Entry& entry : _entries) texts.push_back(entry.text);
        _entries.clear();
        return texts;
    }
    /// The recorded entries.
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    template <class E>
    void Add() {
        auto subscriptions =
            std::make_shared<Brisklet::Tavoro::Common::EventBus::Subscriptions<&EventLog::On<E>>>(this);
        subscriptions->Enable();
        _removers.push_back([subscriptions] { subscriptions->Disable(); });
    }
    template <class E>
    void On(Engine::Object*, const E& e) {
        std::string text = Brisklet::Tavoro::Common::Utility::Utils::GetFormattedName<E>();
        std::string members = Brisklet::Tavoro::Common::Utility::Extensions::ToObjectSummaryString(e);
        if (!members.empty()) members.pop_back();
        for (char& c : members)
            if (c == '\n') c = ',';
        if (!members.empty()) text += " " + members;
        _entries.push_back({text, Engine::Time::frameCount()});
    }

    std::vector<Entry> _entries;
    std::vector<std::function<void()>> _removers;
};

}  // namespace GameTest
