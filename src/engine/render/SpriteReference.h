#pragma once

#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Runtime;
class SpriteLibrary;

/// A sprite named in data, looked up in the runtime's sprite library when first drawn (and again if the library
/// changes). A name the library lacks is reported once and draws nothing.
class SpriteReference {
public:
    SpriteName& Name() { return m_Name; }
    const SpriteName& Name() const { return m_Name; }
    void Set(std::string_view name);
    /// Draws a given sprite, whatever the library holds.
    void Set(const Sprite* sprite);
    bool IsEmpty() const { return m_Name.IsEmpty() && m_Sprite == nullptr; }

    const Sprite* Get(const Runtime& runtime) const;

private:
    SpriteName m_Name;
    mutable const Sprite* m_Sprite = nullptr;
    mutable const SpriteLibrary* m_From = nullptr;
    /// The name that `m_Sprite` was found under (data may change the name directly).
    mutable std::string m_Resolved;
    mutable bool m_Reported = false;
    bool m_Fixed = false;
};

} // namespace Engine
