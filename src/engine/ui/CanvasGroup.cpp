/*
 * Answers questions about a subtree's fading and input by walking from an object up through its
 * parents. The three walks share one pattern: disabled groups are passed over, and an enabled
 * group that ignores its parents ends the climb after its own setting has counted.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Engine {

void CanvasGroup::DescribeFields(Fields& fields) {
    fields.Optional("Alpha", m_Alpha);
    fields.Optional("Interactable", m_Interactable);
    fields.Optional("BlocksRaycasts", m_BlocksRaycasts);
    fields.Optional("IgnoreParentGroups", m_IgnoreParentGroups);
}

float CanvasGroup::AlphaOf(const Object& object) {
    float alpha = 1;
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
            alpha *= group->m_Alpha;
            // Tested after the multiplication, so the group's own alpha still counts: 0.5 under a
            // parent of 0.2 gives 0.5 with the flag and 0.1 without it.
            if (group->m_IgnoreParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

bool CanvasGroup::IsInteractable(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
            // A refusal is final and comes before the ignore flag, which only shuts out groups
            // higher up.
            if (!group->m_Interactable) {
                return false;
            }
            if (group->m_IgnoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

bool CanvasGroup::IsRaycastable(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
            if (!group->m_BlocksRaycasts) {
                return false;
            }
            if (group->m_IgnoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

} // namespace Engine
