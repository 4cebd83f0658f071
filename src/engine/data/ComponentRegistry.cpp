/*
 * Maps type names to factories; adding a name again replaces its factory.
 */
#include "engine/data/ComponentRegistry.h"

namespace Engine {

void ComponentRegistry::Add(std::string name, Factory factory) {
    m_Factories[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view name) const {
    return m_Factories.find(name) != m_Factories.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = m_Factories.find(name);
    if (it == m_Factories.end()) {
        return nullptr;
    }
    std::unique_ptr<Component> component = it->second();
    // Data files find an existing component by this name, so it has to be the registered key.
    component->m_TypeName = it->first;
    return component;
}

} // namespace Engine
