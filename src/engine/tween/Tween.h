#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Spline.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

/// An animation of a value over time. Tweens stop, silently, when their target is destroyed;
/// they may be killed or completed from inside their own callbacks.
class Tween : public Handleable {
public:
    Tween() = default;
    ~Tween() override = default;

    Tween& SetEase(Ease ease);
    Tween& SetCurve(Curve curve);
    Tween& SetDelay(float seconds);
    /// Loops: -1 for ever; a count of 1 plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Plays in unscaled time, untouched by the time scale.
    Tween& SetUnscaled(bool unscaled);
    /// Ties the tween to an object or component: when it is destroyed the tween dies with it.
    Tween& SetTarget(const Handleable& target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    float Duration() const { return m_Duration; }
    float Delay() const { return m_Delay; }
    /// Length of all loops with the delay; negative for endless tweens.
    float FullDuration() const;
    bool IsPlaying() const { return !m_Dead && !m_Paused; }
    bool IsAlive() const { return !m_Dead; }
    float ElapsedPercentage() const;

    void Pause() { m_Paused = true; }
    void Play() { m_Paused = false; }
    /// Stops the tween; with `complete`, first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    /// Jumps to the end and completes (no effect on endless tweens beyond the current loop's end).
    void Complete();
    /// Moves the tween to a time from its start (delay included) and applies it.
    void Goto(float time);

    /// Advances by a frame's time. Returns false once the tween has ended.
    bool Advance(float scaledDelta, float unscaledDelta);

protected:
    explicit Tween(float duration) : m_Duration(duration < 0 ? 0 : duration) {}

    /// Called once when the delay is over, before the first Apply: capture start values here.
    virtual void Begin() {}
    /// Applies the eased progress of the current loop.
    virtual void Apply(float eased, int loopIndex) = 0;

    void SetDurationInternal(float duration) { m_Duration = duration; }
    LoopType GetLoopType() const { return m_LoopType; }
    float EasedAt(float linear) const;

private:
    friend class Sequence;
    friend class TweenManager;

    bool TargetGone() const;
    void ApplyAt(float time);
    void Finish();

    float m_Duration = 0;
    float m_Delay = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = DEFAULT_EASE;
    Curve m_Curve;
    bool m_Unscaled = false;
    bool m_HasTarget = false;
    std::uint32_t m_TargetSlot = 0;
    std::uint32_t m_TargetGeneration = 0;
    std::function<void()> m_OnStart, m_OnUpdate, m_OnStepComplete, m_OnComplete, m_OnKill;

    float m_Time = 0;
    bool m_Begun = false;
    bool m_Paused = false;
    bool m_Dead = false;
    bool m_Completed = false;
    bool m_InSequence = false;
    int m_LastLoop = 0;
    class TweenManager* m_Manager = nullptr;
};

/// A tween that drives a value from where it stands when it begins to an end value.
template <class T> class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T endValue, float duration)
        : Tween(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(endValue) {}

    /// Starts from a given value instead of the current one.
    ValueTween& From(T start) {
        m_Start = start;
        m_HasFrom = true;
        return *this;
    }

protected:
    void Begin() override {
        if (!m_HasFrom) {
            m_Start = m_Getter();
        }
    }
    void Apply(float eased, int loopIndex) override {
        T start = m_Start;
        T end = m_End;
        if (loopIndex > 0 && GetLoopType() == LoopType::Incremental) {
            start = m_Start + (m_End - m_Start) * static_cast<float>(loopIndex);
            end = start + (m_End - m_Start);
        }
        m_Setter(start + (end - start) * eased);
    }

private:
    std::function<T()> m_Getter;
    std::function<void(const T&)> m_Setter;
    T m_Start{};
    T m_End{};
    bool m_HasFrom = false;
};

/// A tween made of others: appended one after another, joined to the last, or inserted at a time.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float atTime, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

protected:
    void Begin() override {}
    void Apply(float eased, int loopIndex) override;

private:
    struct Entry {
        float start = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Place(float start, Tween& tween);

    std::vector<Entry> m_Entries;
    float m_LastStart = 0;
    float m_Cursor = 0;
    float m_PlayedTo = -1;
    int m_LastLoopApplied = 0;
};

class Object;
class Random;

/// Owns and advances every live tween of a runtime.
class TweenManager {
public:
    explicit TweenManager(Random& random) : m_Random(random) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    template <class T>
    ValueTween<T>& To(std::function<T()> getter, std::function<void(const T&)> setter, T endValue, float duration) {
        return Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
    }
    /// A tween of a 0..1 progress that calls `apply` with the eased value.
    Tween& Progress(float duration, std::function<void(float)> apply);
    /// Shakes a value around its rest: strength, vibrato (shakes per second), randomness in degrees, fading out.
    Tween& Shake(std::function<void(float, float)> applyOffset, float duration, float strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
    /// Punches a value towards a direction and back with an elastic wobble.
    Tween& Punch(std::function<void(float, float)> applyOffset, float directionX, float directionY, float duration,
                 int vibrato = 10, float elasticity = 1);
    /// Moves a point along a curve: `apply` gets the curve's point at the eased progress every frame.
    Tween& AlongSpline(Spline spline, std::function<void(Vec3)> apply, float duration);
    Sequence& CreateSequence();
    /// A tween that does nothing for a while and then completes (a timer).
    Tween& Delay(float seconds, std::function<void()> onComplete);
    /// Scales an object evenly from its local scale to `scale`; tied to the object, so it dies with it.
    Tween& ScaleTo(Object& object, float scale, float duration);

    /// Kills every tween tied to a target.
    int KillTweensOf(const Handleable& target, bool complete = false);
    void KillAll();

    void Update(float scaledDelta, float unscaledDelta);
    std::size_t Count() const { return m_Tweens.size(); }

    /// Takes a tween out of the manager for a sequence to own.
    std::unique_ptr<Tween> Adopt(Tween& tween);

private:
    template <class T> T& Add(std::unique_ptr<T> tween) {
        T& ref = *tween;
        ref.m_Manager = this;
        m_Tweens.push_back(std::move(tween));
        return ref;
    }

    Random& m_Random;
    std::vector<std::unique_ptr<Tween>> m_Tweens;
    std::vector<Tween*> m_Pass;
    bool m_Updating = false;
};

} // namespace Engine
