/*
 * Creates tweens, owns them and advances them each frame. The factory methods wrap a function in a
 * tween kind and store it through Add, returning a reference that callers configure. That
 * reference lasts until the tween has ended and Update sweeps it out, or its owning sequence goes.
 * Callbacks may create, kill or adopt tweens during Update, so the pass runs over a snapshot and
 * removal waits until its end.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {
namespace TweenKinds {

/// Calls a function with the eased progress.
class ProgressTween final : public Tween {
public:
    ProgressTween(float duration, std::function<void(float)> apply) : Tween(duration), m_Apply(std::move(apply)) {}

protected:
    void Apply(float eased, int /*loopIndex*/) override {
        // Delay passes an empty function, so this may have nothing to call.
        if (m_Apply) {
            m_Apply(eased);
        }
    }

private:
    std::function<void(float)> m_Apply;
};

/// Offsets a value through a path of points that fades to rest.
class OffsetPathTween final : public Tween {
public:
    OffsetPathTween(float duration, std::function<void(float, float)> apply, std::vector<Vec2> points)
        : Tween(duration), m_Apply(std::move(apply)), m_Points(std::move(points)) {
        // The default OutQuad would rush through the early points and linger on the last ones.
        SetEase(Ease::Linear);
    }

protected:
    void Apply(float eased, int /*loopIndex*/) override {
        // Needs at least two points; Shake and Punch supply more. With 7 points, eased 0.25 scales
        // to 1.5, halfway between points 1 and 2. The clamp cuts off an overshooting ease, and the
        // cap on the index leaves a next point to blend with at 1.
        const float scaled = Clamp01(eased) * static_cast<float>(m_Points.size() - 1);
        const auto index = std::min(static_cast<std::size_t>(scaled), m_Points.size() - 2);
        const Vec2 p = Lerp(m_Points[index], m_Points[index + 1], scaled - static_cast<float>(index));
        m_Apply(p.x, p.y);
    }

private:
    std::function<void(float, float)> m_Apply;
    std::vector<Vec2> m_Points;
};

/// Follows a curve from its first point to its last.
class SplineTween final : public Tween {
public:
    SplineTween(float duration, Spline spline, std::function<void(Vec3)> apply)
        : Tween(duration), m_Spline(std::move(spline)), m_Apply(std::move(apply)) {}

protected:
    void Apply(float eased, int /*loopIndex*/) override {
        if (m_Apply) {
            // The spline clamps its parameter, so an overshooting ease stops at the curve's ends.
            m_Apply(m_Spline.Evaluate(eased));
        }
    }

private:
    Spline m_Spline;
    std::function<void(Vec3)> m_Apply;
};

} // namespace TweenKinds

TweenManager::~TweenManager() {
    // Destroys the tweens without killing them, so no OnKill runs.
    m_Tweens.clear();
}

Tween& TweenManager::Progress(float duration, std::function<void(float)> apply) {
    return Add(std::make_unique<TweenKinds::ProgressTween>(duration, std::move(apply)));
}

Tween& TweenManager::Delay(float seconds, std::function<void()> onComplete) {
    Tween& tween = Progress(seconds, {});
    // Uses the tween's single OnComplete slot; setting another on the result replaces this
    // callback.
    tween.OnComplete(std::move(onComplete));
    return tween;
}

Tween& TweenManager::ScaleTo(Object& object, float scale, float duration) {
    // The lambdas hold a handle and test it on use, as they can outlive the object.
    const Handle<Object> target(object);
    return To<Vec3>(
               [target] {
                   return target ? target->LocalScale() : Vec3{1, 1, 1};
               },
               [target](const Vec3& value) {
                   if (Object* o = target.Get()) {
                       o->SetLocalScale(value);
                   }
               },
               {scale, scale, scale}, duration)
        .SetTarget(object);
}

Tween& TweenManager::Shake(std::function<void(float, float)> applyOffset, float duration, float strength, int vibrato,
                           float randomness, bool fadeOut) {
    // Vibrato is a rate here: 10 per second over 0.5 s gives 5 shakes, hence 7 points with the
    // rest at both ends.
    const int shakes = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(shakes) + 2);
    points.emplace_back(0.0f, 0.0f);
    float angle = m_Random.Range(0.0f, 360.0f);
    for (int i = 0; i < shakes; ++i) {
        // With 5 shakes the strength falls 1, 0.8, 0.6, 0.4, 0.2 before the closing rest point.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
        const float radians = angle * DEG_TO_RAD;
        points.emplace_back(std::cos(radians) * strength * fade, std::sin(radians) * strength * fade);
        // Half a turn throws the next shake to the other side, and the random part keeps it off a
        // straight line.
        angle += 180.0f + m_Random.Range(-randomness, randomness);
    }
    points.emplace_back(0.0f, 0.0f);
    return Add(std::make_unique<TweenKinds::OffsetPathTween>(duration, std::move(applyOffset), std::move(points)));
}

Tween& TweenManager::Punch(std::function<void(float, float)> applyOffset, float directionX, float directionY,
                           float duration, int vibrato, float elasticity) {
    // Vibrato is a plain count here, whatever the duration.
    const int swings = std::max(1, vibrato);
    std::vector<Vec2> points;
    points.emplace_back(0.0f, 0.0f);
    for (int i = 0; i < swings; ++i) {
        const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
        // Odd swings go backwards, scaled by elasticity. Four swings at elasticity 1 reach 1,
        // -0.75, 0.5 and -0.25 of the direction; at 0 the odd ones merely return to rest.
        const float sign = (i % 2 == 0) ? 1.0f : -Clamp01(elasticity);
        points.emplace_back(directionX * decay * sign, directionY * decay * sign);
    }
    points.emplace_back(0.0f, 0.0f);
    return Add(std::make_unique<TweenKinds::OffsetPathTween>(duration, std::move(applyOffset), std::move(points)));
}

Tween& TweenManager::AlongSpline(Spline spline, std::function<void(Vec3)> apply, float duration) {
    return Add(std::make_unique<TweenKinds::SplineTween>(duration, std::move(spline), std::move(apply)));
}

Sequence& TweenManager::CreateSequence() {
    return Add(std::make_unique<Sequence>());
}

std::unique_ptr<Tween> TweenManager::Adopt(Tween& tween) {
    auto it = std::find_if(m_Tweens.begin(), m_Tweens.end(), [&](const auto& t) { return t.get() == &tween; });
    if (it == m_Tweens.end()) {
        return nullptr;
    }
    std::unique_ptr<Tween> owned = std::move(*it);
    // During a pass the slot is only emptied, which keeps the other indexes in place for a kill
    // loop; Update erases it afterwards.
    if (m_Updating) {
        *it = nullptr;
    } else {
        m_Tweens.erase(it);
    }
    return owned;
}

int TweenManager::KillTweensOf(const Handleable& target, bool complete) {
    int killed = 0;
    // Goes by index and reads the size anew, because Kill can run callbacks that add tweens and
    // move the storage. Killed tweens stay in the list until the next Update. Children of
    // sequences have left it and are not found.
    for (std::size_t i = 0; i < m_Tweens.size(); ++i) {
        Tween* tween = m_Tweens[i].get();
        if (tween != nullptr && tween->IsAlive() && tween->m_HasTarget && tween->m_TargetSlot == target.HandleSlot() &&
            tween->m_TargetGeneration == target.HandleGeneration()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll() {
    for (std::size_t i = 0; i < m_Tweens.size(); ++i) {
        if (Tween* tween = m_Tweens[i].get()) {
            tween->Kill(false);
        }
    }
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    m_Updating = true;
    m_Pass.clear();
    // Tweens created by callbacks are not in the snapshot and first advance in the next Update.
    for (const auto& tween : m_Tweens) {
        if (tween) {
            m_Pass.push_back(tween.get());
        }
    }
    for (Tween* tween : m_Pass) {
        // A tween adopted earlier in this pass is now driven by its sequence and must not advance
        // twice.
        if (!tween->m_InSequence) {
            tween->Advance(scaledDelta, unscaledDelta);
        }
    }
    m_Updating = false;
    // Runs after the pass, as the snapshot's raw pointers must stay valid until then.
    std::erase_if(m_Tweens, [](const std::unique_ptr<Tween>& t) { return !t || !t->IsAlive(); });
}

} // namespace Engine
