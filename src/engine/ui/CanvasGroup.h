#pragma once

#include "engine/core/Component.h"

namespace Engine {

class Object;

/// Fades a subtree and decides whether it takes touches.
class CanvasGroup : public Component {
public:
    void DescribeFields(Fields& fields) override;

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }

    /// The alpha of an object after every group above it (itself included).
    static float AlphaOf(const Object& object);
    /// Whether every group above the object lets its controls be operated.
    static bool IsInteractable(const Object& object);
    /// Whether every group above the object lets touches hit it.
    static bool IsRaycastable(const Object& object);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace Engine
