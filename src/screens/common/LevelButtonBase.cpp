#include "screens/common/LevelButtonBase.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Orvel {

void LevelButtonBase::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Contents", m_Contents);
}

Engine::RectTransform* LevelButtonBase::RectTransform() {
    if (m_RectTransform.IsEmpty()) {
        m_RectTransform = Engine::Handle<Engine::RectTransform>(GetObject().GetComponent<Engine::RectTransform>());
    }
    return m_RectTransform.Get();
}

void LevelButtonBase::SetContentsActive(bool enabled) {
    for (const auto& content : m_Contents) {
        if (Engine::Object* object = content.Get()) {
            object->SetActive(enabled);
        }
    }
}

} // namespace Orvel
