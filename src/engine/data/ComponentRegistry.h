#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Engine {

/// The component types that data files may name, each registered once by its owner.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T> void Register(std::string_view name) {
        Add(std::string(name), [] { return std::make_unique<T>(); });
    }
    void Add(std::string name, Factory factory);
    bool Has(std::string_view name) const;
    /// A new component of the named type, or null when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> m_Factories;
};

} // namespace Engine
