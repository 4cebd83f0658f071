#include "engine/render/SpriteReference.h"

#include "engine/core/Runtime.h"
#include "engine/render/SpriteLibrary.h"
#include "platform/log/Log.h"

namespace Engine {

void SpriteReference::Set(std::string_view name) {
    if (m_Name.value == name && !m_Fixed) {
        return;
    }
    // In place, so that a mask that changes its sprite now and then takes no memory once it has held the longest.
    m_Name.value.assign(name);
    m_Sprite = nullptr;
    m_Reported = false;
    m_Fixed = false;
}

void SpriteReference::Set(const Sprite* sprite) {
    m_Name.value = sprite != nullptr ? sprite->name : std::string();
    m_Sprite = sprite;
    m_Fixed = true;
}

const Sprite* SpriteReference::Get(const Runtime& runtime) const {
    if (m_Fixed || m_Name.IsEmpty()) {
        return m_Sprite;
    }
    const SpriteLibrary* library = runtime.GetService<SpriteLibrary>();
    if (library != m_From || m_Resolved != m_Name.value) {
        m_From = library;
        m_Resolved = m_Name.value;
        m_Sprite = library != nullptr ? library->Find(m_Name.value) : nullptr;
        if (m_Sprite == nullptr && library != nullptr && !m_Reported) {
            Log::Error("No sprite named {}", m_Name.value);
            m_Reported = true;
        }
    }
    return m_Sprite;
}

} // namespace Engine
