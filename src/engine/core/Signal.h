#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

/// An event that controls raise (a click, a changed value). Listeners may connect, disconnect themselves or
/// others, or destroy the signal's owner while it is being invoked; a listener tied to a receiver is skipped
/// once that receiver is gone.
template <class... Args> class Signal {
public:
    using ConnectionId = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { m_State->alive = false; }

    ConnectionId Connect(Listener listener) { return Add(std::move(listener), nullptr); }
    /// A listener that lives as long as `receiver` (an object, a component, a tween).
    ConnectionId Connect(const Handleable& receiver, Listener listener) { return Add(std::move(listener), &receiver); }

    /// Removes one listener; false when no listener has that id.
    bool Disconnect(ConnectionId id) {
        bool found = false;
        for (auto& entry : m_State->entries) {
            if (entry->id == id && !entry->removed) {
                entry->removed = true;
                found = true;
            }
        }
        Compact();
        return found;
    }
    /// Removes every listener tied to a receiver.
    void DisconnectAll(const Handleable& receiver) {
        for (auto& entry : m_State->entries) {
            if (entry->hasReceiver && entry->slot == receiver.HandleSlot() &&
                entry->generation == receiver.HandleGeneration()) {
                entry->removed = true;
            }
        }
        Compact();
    }
    void DisconnectAll() {
        for (auto& entry : m_State->entries) {
            entry->removed = true;
        }
        Compact();
    }

    /// Listeners still connected whose receivers are alive.
    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (const auto& entry : m_State->entries) {
            count += entry->IsLive() ? 1 : 0;
        }
        return count;
    }

    /// Calls the listeners connected when the call starts, in order of connection.
    void Invoke(Args... args) {
        // The state outlives the signal for the length of the call, so a listener may destroy the owner.
        const std::shared_ptr<State> state = m_State;
        InvokeGuard guard{*state};
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count && state->alive; ++i) {
            const std::shared_ptr<Entry> entry = state->entries[i];
            if (entry->IsLive()) {
                entry->call(args...);
            }
        }
    }

private:
    struct Entry {
        ConnectionId id = 0;
        Listener call;
        bool hasReceiver = false;
        bool removed = false;
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsLive() const { return !removed && (!hasReceiver || HandleTable::IsAlive(slot, generation)); }
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        ConnectionId nextId = 1;
        int invoking = 0;
        bool alive = true;
    };
    struct InvokeGuard {
        State& state;
        explicit InvokeGuard(State& s) : state(s) { ++state.invoking; }
        ~InvokeGuard() {
            if (--state.invoking == 0) {
                std::erase_if(state.entries, [](const auto& e) { return !e->IsLive(); });
            }
        }
        InvokeGuard(const InvokeGuard&) = delete;
        InvokeGuard& operator=(const InvokeGuard&) = delete;
    };

    ConnectionId Add(Listener listener, const Handleable* receiver) {
        auto entry = std::make_shared<Entry>();
        entry->id = m_State->nextId++;
        entry->call = std::move(listener);
        if (receiver != nullptr) {
            entry->hasReceiver = true;
            entry->slot = receiver->HandleSlot();
            entry->generation = receiver->HandleGeneration();
        }
        m_State->entries.push_back(std::move(entry));
        return m_State->entries.back()->id;
    }

    /// Drops removed listeners unless a call is walking the list (it drops them when it ends).
    void Compact() {
        if (m_State->invoking == 0) {
            std::erase_if(m_State->entries, [](const auto& e) { return !e->IsLive(); });
        }
    }

    std::shared_ptr<State> m_State = std::make_shared<State>();
};

} // namespace Engine
