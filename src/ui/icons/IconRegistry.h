#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "platform/log/Log.h"

namespace Orvel {

/// The name of an enumeration's value as data files write it, or its number.
template <class E> std::string EnumValueName(E value) {
    for (const auto& [name, each] : Engine::EnumNames<E>::Names) {
        if (each == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

/// The shared search of the icon registries: a shipped list of definitions, each pairing one or two values with a
/// sprite, searched in order. The definitions are the registry object's components of the definition type, in the
/// order the data gives them.
template <class Definition> class IconRegistry : public Engine::Component {
public:
    /// The definitions in search order.
    const std::vector<const Definition*>& Definitions() const {
        if (!m_Gathered) {
            m_Definitions.clear();
            std::vector<Definition*> found;
            GetObject().GetComponents(found);
            m_Definitions.assign(found.begin(), found.end());
            m_Gathered = true;
        }
        return m_Definitions;
    }

protected:
    /// The icon of the first definition that matches, or null.
    template <class Match> const Engine::SpriteName* Find(Match match) const {
        for (const Definition* definition : Definitions()) {
            if (match(*definition)) {
                return &definition->Icon;
            }
        }
        return nullptr;
    }

    /// As `Find`, logging the value that has no icon.
    template <class E, class Match> const Engine::SpriteName* FindOrReport(E value, Match match) const {
        const Engine::SpriteName* icon = Find(match);
        if (icon == nullptr) {
            Log::Error("No icon found for : " + EnumValueName(value) + " returning null ");
        }
        return icon;
    }

private:
    mutable std::vector<const Definition*> m_Definitions;
    mutable bool m_Gathered = false;
};

} // namespace Orvel
