/*
 * Drives tweens with fixed time steps and checks the values they write, when they complete and
 * when the runtime drops them. Values are read through getters and written through setters bound
 * to local variables, so those must outlive the steps. Several tests run well past the end to show
 * that nothing fires twice, and the count of live tweens shows whether a finished or orphaned one
 * was removed.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

TEST(Tween, ReachesItsEndValueAndCompletesOnce) {
    Runtime runtime;
    float value = 0;
    int completed = 0;
    runtime.Tweens()
        .To<float>([&] { return value; }, [&](const float& v) { value = v; }, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    // Half of the 0.5 seconds with a linear ease gives half of 10.
    runtime.Step(0.25f);
    EXPECT_NEAR(value, 5.0f, 1e-4);
    for (int i = 0; i < 10; ++i) {
        runtime.Step(0.1f);
    }
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runtime.Tweens().Count(), 0u);
}

TEST(Tween, DelayYoyoLoopsAndDefaultEase) {
    Runtime runtime;
    float value = 0;
    Tween& tween = runtime.Tweens()
                       .To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f)
                       .SetDelay(0.5f)
                       .SetLoops(2, LoopType::Yoyo);
    runtime.Step(0.25f);
    EXPECT_EQ(value, 0.0f);
    // This second step uses up the 0.5 delay, so the third is the first to move the value, a
    // quarter into the loop. Quadratic out gives 1 - 0.75 * 0.75 = 0.4375 there.
    runtime.Step(0.25f);
    runtime.Step(0.25f);
    EXPECT_NEAR(value, Evaluate(Ease::OutQuad, 0.25f), 1e-4) << "quadratic out is the default";
    // The delay counts too: 0.5 plus two loops of 1 second.
    EXPECT_NEAR(tween.FullDuration(), 2.5f, 1e-6);
    for (int i = 0; i < 10; ++i) {
        runtime.Step(0.25f);
    }
    EXPECT_NEAR(value, 0.0f, 1e-4) << "a yoyo of two loops ends where it began";
}

TEST(Tween, StopsSilentlyWhenTargetIsDestroyed) {
    Runtime runtime;
    Object& object = runtime.CreateObject("A");
    int completed = 0;
    runtime.Tweens().Progress(1.0f, [](float) {}).SetTarget(object).OnComplete([&] { ++completed; });
    object.Destroy();
    // The steps add up to 1.5 seconds, enough to finish a one-second tween, so a count of zero
    // shows it was stopped and not merely unfinished.
    for (int i = 0; i < 5; ++i) {
        runtime.Step(0.3f);
    }
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(runtime.Tweens().Count(), 0u);
}

TEST(Tween, ScalesAnObjectEvenlyAndEndsWithIt) {
    Runtime runtime;
    Object& object = runtime.CreateObject("A");
    object.SetLocalScale({1, 2, 1});
    runtime.Tweens().ScaleTo(object, 3.0f, 0.5f).SetEase(Ease::Linear);
    // Halfway, each axis has covered half of its own distance: x goes from 1 to 2 and y from 2 to
    // 2.5, both heading for 3.
    runtime.Step(0.25f);
    EXPECT_NEAR(object.LocalScale().x, 2.0f, 1e-4) << "from the scale it had";
    EXPECT_NEAR(object.LocalScale().y, 2.5f, 1e-4);
    runtime.Step(0.3f);
    EXPECT_FLOAT_EQ(object.LocalScale().y, 3.0f);
    EXPECT_FLOAT_EQ(object.LocalScale().z, 3.0f);

    // With -1 loops the tween never completes, so only the loss of its object can remove it.
    runtime.Tweens().ScaleTo(object, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    object.Destroy();
    runtime.Step(0.3f);
    runtime.Step(0.3f);
    EXPECT_EQ(runtime.Tweens().Count(), 0u) << "an endless pulse goes with its object";
}

TEST(Tween, CanBeKilledFromItsOwnCallbacks) {
    Runtime runtime;
    int updates = 0;
    Tween* self = nullptr;
    Tween& tween = runtime.Tweens().Progress(1.0f, [](float) {});
    self = &tween;
    tween.OnUpdate([&] {
        ++updates;
        self->Kill();
    });
    runtime.Step(0.1f);
    // The second step would raise the count to 2 if a killed tween were still updated.
    runtime.Step(0.1f);
    EXPECT_EQ(updates, 1);
}

TEST(Tween, SequencePlaysPartsInOrderWithCallbacks) {
    Runtime runtime;
    float a = 0;
    float b = 0;
    std::vector<std::string> events;
    Sequence& sequence = runtime.Tweens().CreateSequence();
    sequence.Append(runtime.Tweens().To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 1.0f))
        .AppendCallback([&] { events.push_back("middle"); })
        .Append(runtime.Tweens().To<float>([&] { return b; }, [&](const float& v) { b = v; }, 2.0f, 1.0f))
        .OnComplete([&] { events.push_back("done"); });
    // The callback between the two parts takes no time, so the length is 1 + 1.
    EXPECT_NEAR(sequence.Duration(), 2.0f, 1e-6);
    // Two steps of 0.25 stop in the middle of the first part, where the second must not have
    // written anything yet.
    runtime.Step(0.5f / 2);
    runtime.Step(0.25f);
    EXPECT_GT(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    for (int i = 0; i < 8; ++i) {
        runtime.Step(0.25f);
    }
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"middle", "done"}));
}

TEST(Tween, ShakeAndPunchComeBackToRest) {
    Runtime runtime;
    float x = 0;
    float y = 0;
    // Shows that the shake really moved; the final zeros alone would also pass if it had done
    // nothing.
    float peak = 0;
    runtime.Tweens().Shake(
        [&](float dx, float dy) {
            x = dx;
            y = dy;
            peak = std::max(peak, std::abs(dx));
        },
        0.5f, 20.0f);
    // Forty frames are about 0.67 seconds, past the 0.5 second shake, so the last offsets written
    // must be zero.
    for (int i = 0; i < 40; ++i) {
        runtime.Step(1.0f / 60);
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

TEST(Tween, DestroyingItsTargetFromItsOwnCallbackIsHarmless) {
    Runtime runtime;
    Object& object = runtime.CreateObject("A");
    // The callbacks copy this handle and check it on each call, because the object may be gone by
    // then.
    Handle<Object> handle(object);
    int updates = 0;
    runtime.Tweens()
        .Progress(1.0f,
                  [handle](float) {
                      if (Object* o = handle.Get()) {
                          o->SetLocalPosition({1, 2});
                      }
                  })
        .SetTarget(object)
        .OnUpdate([&] {
            ++updates;
            if (Object* o = handle.Get()) {
                // Requests destruction while the tween is still inside its own update; the object
                // itself goes at the end of that frame.
                o->Destroy();
            }
        });
    // Five steps make only half of the tween's one second, so its removal can come only from the
    // loss of its target.
    for (int i = 0; i < 5; ++i) {
        runtime.Step(0.1f);
    }
    EXPECT_FALSE(handle);
    EXPECT_EQ(updates, 1) << "the tween dies with its target";
    EXPECT_EQ(runtime.Tweens().Count(), 0u);
}

} // namespace
} // namespace Engine
