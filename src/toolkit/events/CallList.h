#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

namespace ZarnTools {

/// An immutable list of callbacks that every change replaces as a whole: a change builds the new list from the
/// current one and installs it only if the current one is still in place, retrying otherwise. A running invocation
/// keeps the list it started with, and reading the list neither copies it nor allocates.
///
/// The installed pointer is guarded by a spin bit held only for a pointer copy or swap (as the standard
/// library's atomic shared pointer does); lists are never built or freed while it is held.
template <class Item> class CallList {
public:
    using List = std::vector<Item>;
    using Snapshot = std::shared_ptr<const List>;

    CallList() = default;
    CallList(const CallList&) = delete;
    CallList& operator=(const CallList&) = delete;

    /// The current list; null when empty.
    Snapshot Load() const {
        Acquire();
        Snapshot copy = m_List;
        Release();
        return copy;
    }

    void Append(const Item& item) {
        Replace([&item](List& list) {
            list.push_back(item);
            return true;
        });
    }

    /// Removes the last item equal to `item`; false when there is none.
    bool RemoveLast(const Item& item) {
        bool removed = false;
        Replace([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (*it == item) {
                    list.erase(std::next(it).base());
                    return removed = true;
                }
            }
            return removed = false;
        });
        return removed;
    }

    void Clear() {
        Snapshot old;
        Acquire();
        old.swap(m_List);
        Release();
    }

private:
    /// An edit returning false changes nothing.
    template <class Edit> void Replace(Edit edit) {
        Snapshot current = Load();
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            if (!edit(*next)) {
                return;
            }
            Snapshot installed = next->empty() ? Snapshot() : Snapshot(std::move(next));
            if (CompareExchange(current, std::move(installed))) {
                return;
            }
        }
    }

    /// Installs `desired` if the list is still `expected`; otherwise loads the list found into `expected`.
    bool CompareExchange(Snapshot& expected, Snapshot desired) {
        Snapshot stale = std::move(expected);
        Acquire();
        const bool same = m_List == stale;
        if (same) {
            m_List.swap(desired);
        } else {
            expected = m_List;
        }
        Release();
        return same;
    }

    void Acquire() const {
        while (m_Busy.exchange(true, std::memory_order_acquire)) {
            while (m_Busy.load(std::memory_order_relaxed)) {
                std::this_thread::yield();
            }
        }
    }
    void Release() const { m_Busy.store(false, std::memory_order_release); }

    mutable std::atomic<bool> m_Busy{false};
    Snapshot m_List;
};

} // namespace ZarnTools
