#pragma once

#include <atomic>
#include <memory>
#include <vector>

namespace ZarnTools {

/// An immutable list of callbacks that every change replaces as a whole, installed by compare-and-swap, so that
/// a running invocation keeps the list it started with and readers never take a lock or copy.
template <class Item> class CallList {
public:
    using List = std::vector<Item>;
    using Snapshot = std::shared_ptr<const List>;

    CallList() = default;
    CallList(const CallList&) = delete;
    CallList& operator=(const CallList&) = delete;

    /// The current list; null when empty. Reading it neither copies the list nor allocates.
    Snapshot Load() const { return m_List.load(std::memory_order_acquire); }

    void Append(const Item& item) {
        Replace([&item](List& list) { list.push_back(item); });
    }

    /// Removes the last item equal to `item`; false when there is none.
    bool RemoveLast(const Item& item) {
        bool removed = false;
        Replace([&](List& list) {
            removed = false;
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (*it == item) {
                    list.erase(std::next(it).base());
                    removed = true;
                    return true;
                }
            }
            return false;
        });
        return removed;
    }

    void Clear() { m_List.store(nullptr, std::memory_order_release); }

private:
    /// Builds a new list from the current one and installs it only if the current one is still in place;
    /// otherwise repeats on the list found. An edit that returns false changes nothing.
    template <class Edit> void Replace(Edit edit) {
        Snapshot current = m_List.load(std::memory_order_acquire);
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            if constexpr (std::is_same_v<decltype(edit(*next)), bool>) {
                if (!edit(*next)) {
                    return;
                }
            } else {
                edit(*next);
            }
            Snapshot installed = next->empty() ? Snapshot() : Snapshot(std::move(next));
            if (m_List.compare_exchange_weak(current, installed, std::memory_order_acq_rel,
                                             std::memory_order_acquire)) {
                return;
            }
        }
    }

    std::atomic<Snapshot> m_List;
};

} // namespace ZarnTools
