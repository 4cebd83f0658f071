/*
 * Gives each handleable instance a slot and moves the slot's generation on when the instance dies,
 * which empties the handles to it. Freed slots are taken again, last freed first.
 */
#include "engine/core/Handle.h"

#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace Engine {
namespace HandleTableState {

constinit Table g_HandleTable;

} // namespace HandleTableState

Handleable::Handleable() {
    auto& table = HandleTableState::g_HandleTable;
    if (!table.freeSlots.empty()) {
        m_Slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        m_Slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
    }
    m_Generation = table.generations[m_Slot];
    ++table.live;
}

Handleable::~Handleable() {
    auto& table = HandleTableState::g_HandleTable;
    // A slot's first instance has generation 1; after its death the next one gets 2, so old
    // handles holding 1 no longer match.
    ++table.generations[m_Slot];
    table.freeSlots.push_back(m_Slot);
    --table.live;
}

std::size_t HandleTable::LiveCount() {
    return HandleTableState::g_HandleTable.live;
}

void ReportEmptyHandle(const std::type_info& type) {
    const std::string message = std::string("Used an empty handle to ") + type.name();
    Log::Error(message);
    throw EmptyHandleError(message);
}

} // namespace Engine
