/*
 * Converts a path's local points to world space and moves an object along them with a tween.
 * Follow takes the spline from WorldSpline once, so moving the path afterwards doesn't alter a run
 * in progress. The tween handle is the follower's only running state: Follow replaces it, Stop
 * clears it and IsFollowing reads it.
 */
#include "ui/widgets/SplinePath.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"

namespace Orvel {

void SplinePath::DescribeFields(Engine::Fields& fields) {
    fields.Required("Points", m_Points);
}

Engine::Vec3 SplinePath::WorldPoint(std::size_t index) const {
    if (index >= m_Points.size()) {
        return {};
    }
    const Engine::Vec3 local = m_Points[index];
    const Engine::Vec2 world = GetObject().LocalToWorld().Apply({local.x, local.y});
    // The object's matrix is two-dimensional, so z is merely added to the object's own z, without
    // scale or rotation. An index out of range gives the zero vector.
    return {world.x, world.y, GetObject().WorldPosition().z + local.z};
}

void SplinePath::SetWorldPoint(std::size_t index, Engine::Vec3 world) {
    if (index >= m_Points.size()) {
        return;
    }
    const Engine::Vec2 local = GetObject().WorldToLocal().Apply({world.x, world.y});
    // Keeps the stored z and takes only x and y from the given point; an index out of range
    // changes nothing.
    m_Points[index] = {local.x, local.y, m_Points[index].z};
}

Engine::Spline SplinePath::WorldSpline() const {
    std::vector<Engine::Vec3> points;
    points.reserve(m_Points.size());
    for (std::size_t i = 0; i < m_Points.size(); ++i) {
        points.push_back(WorldPoint(i));
    }
    return Engine::Spline(std::move(points));
}

void SplineFollower::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Duration", m_Duration);
}

void SplineFollower::Follow(const SplinePath& path) {
    // Comes before the empty check, so following a path without points still ends the current run,
    // and starts no new one.
    Stop();
    Engine::Spline spline = path.WorldSpline();
    if (spline.PointCount() == 0) {
        return;
    }
    // Puts the object on the first point at once instead of leaving that to the tween's first
    // step.
    GetObject().SetWorldPosition(spline.Evaluate(0));
    const Engine::Handle<Engine::Object> target(GetObject());
    Engine::Tween& tween = GetRuntime()
                               .Tweens()
                               .AlongSpline(
                                   std::move(spline),
                                   [target](Engine::Vec3 point) {
                                       if (Engine::Object* object = target.Get()) {
                                           object->SetWorldPosition(point);
                                       }
                                   },
                                   m_Duration)
                               .SetEase(m_Ease)
                               .SetTarget(*this)
                               .OnComplete([this] { OnPathEnded.Invoke(); });
    m_Tween = Engine::Handle<Engine::Tween>(tween);
}

void SplineFollower::Stop() {
    if (Engine::Tween* tween = m_Tween.Get()) {
        tween->Kill();
    }
    m_Tween = {};
}

bool SplineFollower::IsFollowing() const {
    const Engine::Tween* tween = m_Tween.Get();
    return tween != nullptr && tween->IsAlive();
}

} // namespace Orvel
