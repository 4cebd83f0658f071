/*
 * Checks that the UTC month selects the seasonal event and that a look applies the images of that
 * event once. Tests set the moment, build images and a look, then step the runtime by a frame so
 * that the component acts, and read the images afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/ProgressionTesting.h"
#include "progression/seasonal/UIEventLook.h"

namespace Orvel {
namespace {

class SeasonalLookTest : public ProgressionTesting::StoreTest {
protected:
    // The runtime gets a pointer to the inherited clock. As a member of the derived class it is
    // destroyed before the base, so the pointer stays valid as long as it is used.
    SeasonalLookTest() { runtime.SetClock(&clock); }

    Engine::Image& MakeImage(const char* name, const char* sprite) {
        Engine::Object& object = runtime.CreateObject(name);
        object.AddComponent<Engine::RectTransform>();
        Engine::Image& image = object.AddComponent<Engine::Image>();
        image.SetSprite(sprite);
        return image;
    }

    /// A look whose Christmas schedule shows a tree and hides a lamp, plus a record whose image is gone.
    UIEventLook& MakeLook(Engine::Image& tree, Engine::Image& lamp) {
        UIEventLook& look = runtime.CreateObject("Look").AddComponent<UIEventLook>();
        // The middle record has an empty handle, so applying the schedule must pass over it and
        // still reach the lamp.
        look.EventSchedules.push_back({EventType::Christmas,
                                       {{true, Engine::Handle<Engine::Image>(&tree), {"ui/icon_gift"}},
                                        {true, Engine::Handle<Engine::Image>(), {"ui/icon_star"}},
                                        {false, Engine::Handle<Engine::Image>(&lamp), {"ui/icon_star"}}}});
        return look;
    }

    Engine::Runtime runtime;
};

TEST_F(SeasonalLookTest, TheUtcMonthDecidesTheEventAndTheSnow) {
    struct Case {
        int month, day, hour;
        double zone;
        EventType event;
        bool snow;
    };
    // Each row lies next to a change of month, with a zone that puts local time in the
    // neighbouring month. At +5, 23:30 on 31 December is already January locally, yet the event is
    // still Christmas. January has snow without an event, so the two answers are independent.
    const Case cases[] = {
        {12, 31, 23, 5, EventType::Christmas, true}, {1, 1, 0, -5, EventType::None, true},
        {12, 1, 0, -3, EventType::Christmas, true},  {11, 30, 23, 2, EventType::None, false},
        {2, 1, 0, -1, EventType::None, false},
    };
    for (const Case& c : cases) {
        At(2025, c.month, c.day, c.hour, 30);
        SetZoneHours(c.zone);
        EXPECT_EQ(EventSchedule::GetEventType(), c.event) << c.month << "/" << c.day;
        EXPECT_EQ(EventSchedule::GetActiveEvent(EventType::Christmas), c.event == EventType::Christmas);
        // None never counts as active, even in a month where `GetEventType` returns it.
        EXPECT_FALSE(EventSchedule::GetActiveEvent(EventType::None));
        EXPECT_EQ(EventSchedule::CanSnowPanelBeCreated(), c.snow) << c.month << "/" << c.day;
    }
}

TEST_F(SeasonalLookTest, ImagesTakeTheEventLookOnTheFirstFrameOnly) {
    At(2025, 12, 24, 18, 0);
    Engine::Image& tree = MakeImage("Tree", "ui/icon_chest");
    Engine::Image& lamp = MakeImage("Lamp", "ui/icon_flask");
    UIEventLook& look = MakeLook(tree, lamp);
    runtime.Step(1.0f / 60);
    EXPECT_EQ(look.CurrentEventType(), EventType::Christmas);
    EXPECT_EQ(tree.SpriteNameValue(), "ui/icon_gift");
    EXPECT_TRUE(tree.GetObject().IsActiveSelf());
    // The lamp is hidden and still gets its new sprite; the two parts of a record apply
    // independently.
    EXPECT_EQ(lamp.SpriteNameValue(), "ui/icon_star");
    EXPECT_FALSE(lamp.GetObject().IsActiveSelf());

    // January has no event, yet the tree keeps its gift: later frames do not choose the look
    // again.
    At(2026, 1, 2, 12, 0);
    runtime.Step(1.0f / 60);
    EXPECT_EQ(tree.SpriteNameValue(), "ui/icon_gift");
}

TEST_F(SeasonalLookTest, WithoutAScheduleForTheEventImagesStayAsLaidOut) {
    At(2025, 7, 1, 12, 0);
    Engine::Image& tree = MakeImage("Tree", "ui/icon_chest");
    Engine::Image& lamp = MakeImage("Lamp", "ui/icon_flask");
    MakeLook(tree, lamp);
    runtime.Step(1.0f / 60);
    EXPECT_EQ(tree.SpriteNameValue(), "ui/icon_chest");
    EXPECT_EQ(lamp.SpriteNameValue(), "ui/icon_flask");
    // The Christmas record that would hide the lamp must have no effect in July.
    EXPECT_TRUE(lamp.GetObject().IsActiveSelf());
}

} // namespace
} // namespace Orvel
