#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Spline.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Tween;
}

namespace Orvel {

/// A curved path laid out in data: its points are written relative to its object, read and moved in world space.
class SplinePath : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    std::size_t PointCount() const { return m_Points.size(); }
    Engine::Vec3 WorldPoint(std::size_t index) const;
    void SetWorldPoint(std::size_t index, Engine::Vec3 world);
    /// The path as it stands now, in world space.
    Engine::Spline WorldSpline() const;

private:
    std::vector<Engine::Vec3> m_Points;
};

/// Moves its object along a path from the path's first point to its last, in world space.
class SplineFollower : public Engine::Component {
public:
    ZarnTools::Event<> OnPathEnded;

    void DescribeFields(Engine::Fields& fields) override;

    /// Starts from the path's first point; a follow that runs is replaced.
    void Follow(const SplinePath& path);
    void Stop();
    bool IsFollowing() const;
    float Duration() const { return m_Duration; }

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    float m_Duration = 0.8f;
    /// Slow off the reward, quick into the counter.
    Engine::Ease m_Ease = Engine::Ease::InQuad;
    Engine::Handle<Engine::Tween> m_Tween;
};

} // namespace Orvel
