#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"

namespace Engine {
class Camera;
class Object;
class RectTransform;
} // namespace Engine

namespace Orvel {

/// Keeps an interface rectangle centred on where an object of the world stands on screen.
class DockToWorldPosition : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void DockToTransform(Engine::Object& anchor);
    void SetOffset(Engine::Vec2 offset) { m_Offset = offset; }
    void ResetOffset() { m_Offset = {}; }
    void ClearAnchor() { m_Anchor.Reset(); }

protected:
    void OnLateUpdate() override;

private:
    Engine::Camera* MainCamera();

    Engine::Handle<Engine::Camera> m_Camera;
    Engine::Handle<Engine::Object> m_Anchor;
    Engine::Vec2 m_Offset;
};

} // namespace Orvel
