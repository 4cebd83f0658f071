#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace Engine {

/// A flat shape on an object that points are tested against (touches on the scene). It follows the object's
/// position, rotation and scale; `Offset` moves it in the object's space.
class Collider2D : public Component {
public:
    static constexpr int MAX_LAYERS = 32;

    void DescribeFields(Fields& fields) override;

    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }
    /// Bit `Layer()` of a layer mask selects this collider.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    bool InMask(std::uint32_t layerMask) const {
        return m_Layer >= 0 && m_Layer < MAX_LAYERS && (layerMask & (1u << m_Layer)) != 0;
    }

    /// Whether a world point lies on the shape.
    bool OverlapPoint(Vec2 worldPoint) const;

protected:
    /// Whether a point of the object's space, less the offset, lies on the shape.
    virtual bool ContainsLocal(Vec2 point) const = 0;

private:
    Vec2 m_Offset;
    int m_Layer = 0;
};

/// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    void DescribeFields(Fields& fields) override;
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }

protected:
    bool ContainsLocal(Vec2 point) const override;

private:
    Vec2 m_Size{1, 1};
};

/// A disc centred on the offset (an ellipse under an uneven scale).
class CircleCollider2D final : public Collider2D {
public:
    void DescribeFields(Fields& fields) override;
    float Radius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }

protected:
    bool ContainsLocal(Vec2 point) const override;

private:
    float m_Radius = 0.5f;
};

} // namespace Engine
