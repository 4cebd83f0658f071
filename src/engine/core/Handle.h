#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Base of everything that weak handles may point at: objects, components, tweens.
/// Each instance takes a slot in a table of generations; a handle stays valid while the slot's
/// generation matches the one it was made with.
class Handleable {
public:
    Handleable();
    virtual ~Handleable();
    Handleable(const Handleable&) = delete;
    Handleable& operator=(const Handleable&) = delete;

    std::uint32_t HandleSlot() const { return m_Slot; }
    std::uint32_t HandleGeneration() const { return m_Generation; }

private:
    std::uint32_t m_Slot;
    std::uint32_t m_Generation;
};

namespace HandleTableState {
/// The generation of every slot, and the slots free to take again.
struct Table {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};
/// Made before anything runs, so that handleables built during static initialisation find it. Every handle
/// reads it whenever it is used, so the read is inline.
extern Table g_HandleTable;
} // namespace HandleTableState

namespace HandleTable {
inline bool IsAlive(std::uint32_t slot, std::uint32_t generation) {
    const std::vector<std::uint32_t>& generations = HandleTableState::g_HandleTable.generations;
    return slot < generations.size() && generations[slot] == generation;
}
/// Number of live handleable instances, for leak checks in tests.
std::size_t LiveCount();
} // namespace HandleTable

/// Thrown when code uses a handle whose target is gone: a programming error, reported, never undefined behaviour.
class EmptyHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ReportEmptyHandle(const std::type_info& type);

/// A typed weak reference. It reads as empty once its target is destroyed.
template <class T> class Handle {
public:
    static constexpr std::uint32_t NO_SLOT = 0xffffffffu;

    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Assign(target); }
    Handle(T& target) { Assign(&target); }

    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other) {
        Assign(other.Get());
    }

    T* Get() const { return (m_Target != nullptr && HandleTable::IsAlive(m_Slot, m_Generation)) ? m_Target : nullptr; }

    T* operator->() const {
        T* target = Get();
        if (target == nullptr) {
            ReportEmptyHandle(typeid(T));
        }
        return target;
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }

    /// Two handles are equal when they were made for the same instance (alive or not).
    bool operator==(const Handle& other) const { return m_Slot == other.m_Slot && m_Generation == other.m_Generation; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() {
        m_Target = nullptr;
        m_Slot = NO_SLOT;
        m_Generation = 0;
    }

    /// The same target viewed as another class; empty when it is not one.
    template <class U> Handle<U> As() const { return Handle<U>(dynamic_cast<U*>(Get())); }

private:
    void Assign(T* target) {
        m_Target = target;
        if (target != nullptr) {
            const Handleable* base = target;
            m_Slot = base->HandleSlot();
            m_Generation = base->HandleGeneration();
        }
    }

    T* m_Target = nullptr;
    std::uint32_t m_Slot = NO_SLOT;
    std::uint32_t m_Generation = 0;
};

} // namespace Engine
