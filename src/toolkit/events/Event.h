#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "toolkit/events/CallList.h"
#include "toolkit/events/Callback.h"

namespace ZarnTools {

/// The program's notification: listeners are called in the order added, duplicates kept, and removed by an
/// equal callback. Changes made while the event runs take effect from the next invocation.
template <class... Args> class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void AddListener(const Listener& callback) { m_OnEventCall.Append(callback); }
    /// Removes the last equal callback; nothing happens when there is none.
    void RemoveListener(const Listener& callback) { m_OnEventCall.RemoveLast(callback); }
    void RemoveAllListeners() { m_OnEventCall.Clear(); }

    void Invoke(PassArg<Args>... args) {
        const auto list = m_OnEventCall.Load();
        if (list) {
            for (const Listener& callback : *list) {
                callback(args...);
            }
        }
    }

    /// This event's own `Invoke` as a listener of another event, so that one notification forwards another.
    Listener InvokeCallback() { return Listener(this, &Event::Invoke); }

    std::size_t ListenerCount() const {
        const auto list = m_OnEventCall.Load();
        return list ? list->size() : 0;
    }

private:
    CallList<Listener> m_OnEventCall;
};

/// The event without arguments, which alone knows listeners that are called once and then dropped.
template <> class Event<> {
public:
    using Listener = Callback<>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void AddListener(const Listener& callback, bool invokeOnce = false) {
        if (invokeOnce) {
            m_HasAnyInvokeOnce = true;
        }
        m_OnEventCall.Append(callback);
        m_InvokeList.emplace_back(callback, invokeOnce);
    }

    void RemoveListener(const Listener& callback) {
        m_OnEventCall.RemoveLast(callback);
        for (auto it = m_InvokeList.begin(); it != m_InvokeList.end(); ++it) {
            if (it->first == callback) {
                m_InvokeList.erase(it);
                break;
            }
        }
    }

    /// Empties both lists; the invoke-once flag keeps its value.
    void RemoveAllListeners() {
        m_OnEventCall.Clear();
        m_InvokeList.clear();
    }

    void Invoke() {
        const auto list = m_OnEventCall.Load();
        if (list) {
            for (const Listener& callback : *list) {
                callback();
            }
        }
        if (m_HasAnyInvokeOnce) {
            SweepInvokeOnce();
        }
    }

    Listener InvokeCallback() { return Listener(this, &Event::Invoke); }

    std::size_t ListenerCount() const {
        const auto list = m_OnEventCall.Load();
        return list ? list->size() : 0;
    }

private:
    /// Takes out every invoke-once registration present now, including any added by a listener just called.
    void SweepInvokeOnce() {
        m_HasAnyInvokeOnce = false;
        for (auto it = m_InvokeList.begin(); it != m_InvokeList.end();) {
            if (it->second) {
                m_OnEventCall.RemoveLast(it->first);
                it = m_InvokeList.erase(it);
            } else {
                ++it;
            }
        }
    }

    CallList<Listener> m_OnEventCall;
    std::vector<std::pair<Listener, bool>> m_InvokeList;
    bool m_HasAnyInvokeOnce = false;
};

/// Adds and removes listeners on an event passed to it; it holds nothing.
class EventBinder {
public:
    template <class... Args>
    void Bind(Event<Args...>& source, const std::type_identity_t<Callback<Args...>>& listener) const {
        source.AddListener(listener);
    }
    template <class... Args>
    void UnBind(Event<Args...>& source, const std::type_identity_t<Callback<Args...>>& listener) const {
        source.RemoveListener(listener);
    }
};

} // namespace ZarnTools
