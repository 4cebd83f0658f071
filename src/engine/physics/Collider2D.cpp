/*
 * Tests world points against boxes and circles by moving the point into the object's space, so
 * each shape needs only an unrotated test around its own centre.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Engine {

void Collider2D::DescribeFields(Fields& fields) {
    fields.Optional("Offset", m_Offset);
    fields.Optional("Layer", m_Layer);
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    // The offset is subtracted after the transform, so it turns and scales with the object.
    return ContainsLocal(GetObject().WorldToLocal().Apply(worldPoint) - m_Offset);
}

void BoxCollider2D::DescribeFields(Fields& fields) {
    Collider2D::DescribeFields(fields);
    fields.Optional("Size", m_Size);
}

bool BoxCollider2D::ContainsLocal(Vec2 point) const {
    // Edges count as inside: the default size reaches from -0.5 to 0.5.
    return std::abs(point.x) <= m_Size.x / 2 && std::abs(point.y) <= m_Size.y / 2;
}

void CircleCollider2D::DescribeFields(Fields& fields) {
    Collider2D::DescribeFields(fields);
    fields.Optional("Radius", m_Radius);
}

bool CircleCollider2D::ContainsLocal(Vec2 point) const {
    return point.Dot(point) <= m_Radius * m_Radius;
}

} // namespace Engine
