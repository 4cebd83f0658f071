#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// A smooth curve through its points, in order (a Catmull-Rom curve whose end points are repeated). Each stretch
/// between two points takes an equal share of the parameter from 0 to 1.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<Vec3> points) : m_Points(std::move(points)) {}

    const std::vector<Vec3>& Points() const { return m_Points; }
    std::size_t PointCount() const { return m_Points.size(); }
    void SetPoint(std::size_t index, Vec3 point);
    Vec3 Point(std::size_t index) const;

    /// The point of the curve at t in [0, 1] (clamped); the origin without points.
    Vec3 Evaluate(float t) const;

private:
    std::vector<Vec3> m_Points;
};

} // namespace Engine
