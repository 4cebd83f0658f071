#include "engine/core/Handle.h"

#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace Engine {
namespace HandleTableState {

struct Table {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

Table& Get() {
    static Table table;
    return table;
}

} // namespace HandleTableState

Handleable::Handleable() {
    auto& table = HandleTableState::Get();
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
    auto& table = HandleTableState::Get();
    ++table.generations[m_Slot];
    table.freeSlots.push_back(m_Slot);
    --table.live;
}

bool HandleTable::IsAlive(std::uint32_t slot, std::uint32_t generation) {
    const auto& table = HandleTableState::Get();
    return slot < table.generations.size() && table.generations[slot] == generation;
}

std::size_t HandleTable::LiveCount() {
    return HandleTableState::Get().live;
}

void ReportEmptyHandle(const std::type_info& type) {
    const std::string message = std::string("Used an empty handle to ") + type.name();
    Log::Error(message);
    throw EmptyHandleError(message);
}

} // namespace Engine
