#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Handle.h"

namespace ZarnTools {

/// How an event passes an argument to its listeners: values by const reference, references as they are.
template <class A> using PassArg = std::conditional_t<std::is_reference_v<A>, A, const A&>;

/// An operation of the event's argument types, bound to a receiver. Two callbacks are equal when they name the
/// same operation on the same receiver, which is what removal compares. A callback whose receiver is a
/// destroyed handleable (object, component) is skipped when called.
template <class... Args> class Callback {
public:
    Callback() = default;

    /// A member function of a receiver; `receiver` may be of a class derived from the one that declares it.
    template <class T, class C, class... P>
    requires(std::is_base_of_v<C, T> && sizeof...(P) == sizeof...(Args))
        Callback(T* receiver, void (C::*method)(P...)) {
        BindMember<C>(static_cast<C*>(receiver), method);
    }
    template <class T, class C, class... P>
    requires(std::is_base_of_v<C, T> && sizeof...(P) == sizeof...(Args))
        Callback(const T* receiver, void (C::*method)(P...) const) {
        BindMember<const C>(static_cast<const C*>(receiver), method);
    }

    /// A free function.
    template <class... P>
    requires(sizeof...(P) == sizeof...(Args)) Callback(void (*function)(P...)) {
        using FreeFunction = void (*)(P...);
        StoreBytes(function);
        m_Call = [](const Callback& self, PassArg<Args>... args) {
            self.template LoadBytes<FreeFunction>()(args...);
        };
    }

    /// A lambda or other callable, removable by its identity: the key object (often the listener's `this`) and a
    /// tag that tells several lambdas of one key apart. A key that is a handleable makes the callback skip itself
    /// once the key is destroyed.
    template <class K, class F> static Callback Lambda(const K* key, F&& function, std::uintptr_t tag = 0) {
        Callback callback;
        callback.m_Receiver = const_cast<void*>(static_cast<const void*>(key));
        callback.TrackReceiver(key);
        callback.StoreBytes(tag);
        callback.m_Function = std::make_shared<const Function>(std::forward<F>(function));
        callback.m_Call = [](const Callback& self, PassArg<Args>... args) {
            (*self.m_Function)(args...);
        };
        callback.m_IsLambda = true;
        return callback;
    }

    bool IsEmpty() const { return m_Call == nullptr; }
    /// False once the receiver was a handleable that has been destroyed.
    bool IsAlive() const { return !m_Tracked || Engine::HandleTable::IsAlive(m_Slot, m_Generation); }

    void operator()(PassArg<Args>... args) const {
        if (m_Call != nullptr && IsAlive()) {
            m_Call(*this, args...);
        }
    }

    bool operator==(const Callback& other) const {
        return m_Call == other.m_Call && m_Receiver == other.m_Receiver && m_IsLambda == other.m_IsLambda &&
               std::memcmp(m_Bytes, other.m_Bytes, BYTES) == 0;
    }

private:
    /// Room for any member function pointer of the common ABIs.
    static constexpr std::size_t BYTES = 2 * sizeof(void*);

    template <class C, class M> void BindMember(C* receiver, M method) {
        static_assert(sizeof(M) <= BYTES, "member function pointer too large");
        m_Receiver = const_cast<void*>(static_cast<const void*>(receiver));
        TrackReceiver(receiver);
        StoreBytes(method);
        m_Call = [](const Callback& self, PassArg<Args>... args) {
            (static_cast<C*>(self.m_Receiver)->*self.template LoadBytes<M>())(args...);
        };
    }

    template <class K> void TrackReceiver(const K* receiver) {
        if constexpr (std::is_base_of_v<Engine::Handleable, K>) {
            if (receiver != nullptr) {
                const Engine::Handleable* base = receiver;
                m_Tracked = true;
                m_Slot = base->HandleSlot();
                m_Generation = base->HandleGeneration();
            }
        }
    }

    template <class V> void StoreBytes(const V& value) {
        static_assert(std::is_trivially_copyable_v<V> && sizeof(V) <= BYTES);
        std::memcpy(m_Bytes, &value, sizeof(V));
    }
    template <class V> V LoadBytes() const {
        V value;
        std::memcpy(&value, m_Bytes, sizeof(V));
        return value;
    }

    using Trampoline = void (*)(const Callback&, PassArg<Args>...);
    using Function = std::function<void(PassArg<Args>...)>;

    Trampoline m_Call = nullptr;
    void* m_Receiver = nullptr;
    unsigned char m_Bytes[BYTES] = {};
    std::shared_ptr<const Function> m_Function;
    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
    bool m_Tracked = false;
    bool m_IsLambda = false;
};

} // namespace ZarnTools
