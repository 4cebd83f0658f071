/*
 * Evaluates a smooth curve through stored points. Evaluate picks a segment and its neighbours, and
 * CatmullRom blends those four points axis by axis. Writes to an index out of range are ignored,
 * and reads give a default Vec3.
 */
#include "engine/tween/Spline.h"

#include <algorithm>

namespace Engine {
namespace SplineDetail {

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        // At t = 0 this leaves b and at t = 1 it leaves c, so neighbouring segments meet.
        return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

} // namespace SplineDetail

void Spline::SetPoint(std::size_t index, Vec3 point) {
    if (index < m_Points.size()) {
        m_Points[index] = point;
    }
}

Vec3 Spline::Point(std::size_t index) const {
    return index < m_Points.size() ? m_Points[index] : Vec3{};
}

Vec3 Spline::Evaluate(float t) const {
    if (m_Points.empty()) {
        return {};
    }
    if (m_Points.size() == 1) {
        return m_Points.front();
    }
    const std::size_t segments = m_Points.size() - 1;
    const float scaled = Clamp01(t) * static_cast<float>(segments);
    // Four points make 3 segments: t = 0.5 scales to 1.5, segment 1 at local 0.5. The cap keeps t
    // = 1 in the last segment.
    const std::size_t i = std::min(static_cast<std::size_t>(scaled), segments - 1);
    const float local = scaled - static_cast<float>(i);
    const Vec3 p1 = m_Points[i];
    const Vec3 p2 = m_Points[i + 1];
    const Vec3 p0 = i > 0 ? m_Points[i - 1] : p1;
    const Vec3 p3 = i + 2 < m_Points.size() ? m_Points[i + 2] : p2;
    return SplineDetail::CatmullRom(p0, p1, p2, p3, local);
}

} // namespace Engine
