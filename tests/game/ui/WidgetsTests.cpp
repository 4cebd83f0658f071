/*
 * Tests icon lookups and small widgets on a full interface stage. Some tests load a prefab, others
 * build the few objects they need under the stage's canvas or in its runtime. Widgets that work
 * over time are advanced by stepping frames, and the results are read from object state, captured
 * log lines or the recorded draw commands.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/support/UiFrameworkStage.h"
#include "platform/log/Log.h"
#include "screens/common/LevelButtonBase.h"
#include "toolkit/time/TimeManagement.h"
#include "ui/icons/CurrencyIconsRegistry.h"
#include "ui/icons/FingerIconRegistry.h"
#include "ui/icons/TaskIconsRegistry.h"
#include "ui/widgets/BookScreenshotTaker.h"
#include "ui/widgets/ImageLoader.h"
#include "ui/widgets/SimpleVirtualListController.h"
#include "ui/widgets/UICutoutMask.h"
#include "ui/widgets/idle/Blink.h"

namespace UiFrameworkTests {
namespace {

TEST(IconRegistries, FindTheFirstDefinitionThatMatchesEveryKey) {
    Stage stage;
    Engine::Object* icons = stage.Instantiate("Prefabs/UiFramework/Icons");
    ASSERT_NE(icons, nullptr);
    // A registry answers with a null pointer when nothing matches, which this turns into a
    // comparable word.
    const auto name = [](const Engine::SpriteName* icon) {
        return icon != nullptr ? icon->value : "none";
    };
    const auto* currencies = icons->Find("Currencies")->GetComponent<Orvel::CurrencyIconsRegistry>();
    EXPECT_EQ(name(currencies->GetIcon(Orvel::ECurrencyType::Gold, 0)), "ui/icon_coin") << "the earlier one wins";
    EXPECT_EQ(name(currencies->GetIcon(Orvel::ECurrencyType::Gold, 1)), "ui/icon_chest");
    EXPECT_EQ(name(currencies->GetIcon(Orvel::ECurrencyType::Vellorite, 0)), "none");

    const auto* tasks = icons->Find("Tasks")->GetComponent<Orvel::TaskIconsRegistry>();
    using Orvel::EPlayerStatisticType;
    EXPECT_EQ(name(tasks->GetIcon(Orvel::ETaskType::PlayerStatistics, EPlayerStatisticType::TapsCount)), "ui/icon_tap");
    // The task type matches an entry here but the statistic does not, so both keys have to agree
    // for an icon to be found.
    EXPECT_EQ(name(tasks->GetIcon(Orvel::ETaskType::PlayerStatistics, EPlayerStatisticType::SpinWheel)), "none");

    const auto* fingers = icons->Find("Fingers")->GetComponent<Orvel::FingerIconRegistry>();
    // The capture covers both lookups: the first must log no error, the second must leave its
    // message.
    Log::Capture log;
    EXPECT_EQ(name(fingers->GetIcon(Orvel::EFingerIcon::Point)), "ui/icon_play");
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
    EXPECT_EQ(name(fingers->GetIcon(Orvel::EFingerIcon::Scroll)), "none");
    EXPECT_TRUE(log.Contains("No icon found for : Scroll returning null "));
}

TEST(ImageLoader, ShowsAnAtlasSpriteByNameAndKeepsTheImageForAMissingOne) {
    Stage stage;
    Engine::Object& object = stage.Runtime().CreateObject("Icon", &stage.Canvas());
    object.AddComponent<Engine::RectTransform>();
    auto& image = object.AddComponent<Engine::Image>();
    auto& loader = object.AddComponent<Orvel::ImageLoader>();
    // The atlas is chosen first, as the sprite name is looked up inside it: "ui" and "icon_star"
    // give "ui/icon_star".
    loader.SetAtlas("ui");
    loader.SetImageSprite("icon_star");
    EXPECT_EQ(image.SpriteNameValue(), "ui/icon_star");
    Log::Capture log;
    // A missing sprite must leave both the picture and the remembered name at the last good value.
    loader.SetImageSprite("icon_unicorn");
    EXPECT_EQ(image.SpriteNameValue(), "ui/icon_star");
    EXPECT_EQ(loader.ImageName(), "icon_star");
    EXPECT_TRUE(log.Contains("Sprite name : icon_unicorn does not exist in atlas : ui"));
}

TEST(Blink, ShowsAndHidesItsObjectForItsTimesWhileTheGameRuns) {
    Stage stage;
    Engine::Object& object = stage.Runtime().CreateObject("Badge");
    auto& blink = object.AddComponent<Orvel::Blink>();
    blink.VisibleTime = 0.5f;
    blink.InVisibleTime = 0.25f;
    stage.Frames(1);
    blink.StartBlink();
    struct Step {
        float seconds;
        bool shown;
    };
    // The steps add up to 27, 33, 45 and 51 frames, that is 0.45, 0.55, 0.75 and 0.85 seconds.
    // With 0.5 visible and 0.25 hidden, the object is shown, hidden, still hidden at the very edge
    // of the period, and shown again.
    for (const Step& step : std::vector<Step>{{0.45f, true}, {0.1f, false}, {0.2f, false}, {0.1f, true}}) {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient that lands just under 6 does
        // not lose one.
        for (int frame = 0; frame < static_cast<int>(step.seconds / FRAME + 0.5f); ++frame) {
            stage.Frames(1);
            Orvel::TimeManagement::Get().CustomUpdate();
        }
        EXPECT_EQ(object.IsActiveSelf(), step.shown) << step.seconds;
    }
    // The object is hidden by hand first, so that it can be active afterwards only if StopBlink
    // shows it.
    object.SetActive(false);
    blink.StopBlink();
    EXPECT_TRUE(object.IsActiveSelf());
}

TEST(BookScreenshotTaker, ClearsNearBlackPixelsOfTheHeaderBandAndLaterTheSamePixels) {
    // The pixels found are remembered between calls, in state that belongs to no image. The stage
    // is not used further here, but it resets the process statics before and after the test.
    Stage stage;
    // With ten rows and a limit of 0.8 the band is the top fifth, rows 0 and 1. The pixel kept in
    // row 1 is therefore kept for its colour sum of 22, not for its place.
    Platform::Image first = Platform::Image::Filled(4, 10, {200, 200, 200, 255});
    first.Set(1, 0, {7, 7, 7, 255}); // 21: near black, in the top fifth
    first.Set(2, 1, {8, 7, 7, 255}); // 22: kept
    first.Set(3, 9, {0, 0, 0, 255}); // black, but below the band
    Orvel::BookScreenshotTaker::EraseBlackPixels(first, 0.8f);
    EXPECT_EQ(first.At(1, 0).a, 21);
    EXPECT_EQ(first.At(2, 1).a, 255);
    EXPECT_EQ(first.At(3, 9).a, 255);
    ASSERT_EQ(Orvel::BookScreenshotTaker::PixsToErase().size(), 1u);

    Platform::Image later = Platform::Image::Filled(4, 10, {0, 0, 0, 255});
    Orvel::BookScreenshotTaker::EraseBlackPixels(later, 0.8f);
    // This pixel now sums to 0, yet its alpha is 21 again, so the value does not come from its
    // present colour.
    EXPECT_EQ(later.At(1, 0).a, 21) << "the pixel found first, whatever it shows now";
    EXPECT_EQ(later.At(0, 0).a, 255) << "and no other, black or not";
}

TEST(SimpleVirtualListController, ShowsTheButtonsInViewWhereverTheListIsScrolled) {
    Stage stage;
    Engine::Object* list = stage.Instantiate("Prefabs/UiFramework/LevelList");
    std::vector<Engine::Handle<Orvel::LevelButtonBase>> buttons;
    for (int i = 0; i < 10; ++i) {
        buttons.emplace_back(list->Find("Content/B" + std::to_string(i))->GetComponent<Orvel::LevelButtonBase>());
    }
    list->GetComponent<Orvel::SimpleVirtualListController>()->Initialize(buttons);
    // Lets the list settle before the first look.
    stage.Seconds(1);
    // Draws the list as ten characters, one per button, with # where the face is active. The face
    // is a child of the button, so the button object itself is not what is checked.
    const auto shown = [&] {
        std::string faces;
        for (int i = 0; i < 10; ++i) {
            faces += list->Find("Content/B" + std::to_string(i) + "/Face")->IsActiveSelf() ? '#' : '.';
        }
        return faces;
    };
    EXPECT_EQ(shown(), "###.......") << "the top of the list, and one touching its lower edge";
    // Near the end of its range, where a floor on the position used to leave the last buttons empty.
    list->GetComponent<Engine::ScrollRect>()->SetVerticalNormalizedPosition(0.05f);
    // The scroll position runs from 1 at the top to 0 at the bottom, so 0.05 is almost at the end
    // and the last three faces are due.
    stage.Frames(2);
    EXPECT_EQ(shown(), ".......###");
}

TEST(UICutoutMask, DrawsItsOverlayOutsideTheMaskAroundIt) {
    Stage stage;
    Engine::Object& hole = stage.Runtime().CreateObject("Hole", &stage.Canvas());
    hole.AddComponent<Engine::RectTransform>();
    // The mask's own graphic is switched off, so the hole shapes the mask without being painted.
    hole.AddComponent<Engine::Mask>().SetShowMaskGraphic(false);
    Engine::Object& shadow = stage.Runtime().CreateObject("Shadow", &hole);
    shadow.AddComponent<Engine::RectTransform>();
    shadow.AddComponent<Orvel::UICutoutMask>().SetColor({0.04f, 0.02f, 0.09f, 0.6f});
    Engine::DrawList list;
    // Drawing straight into a list records the commands without any GPU work.
    stage.Canvas().GetComponent<Engine::Canvas>()->Draw(list, {});
    std::vector<Engine::DrawList::CommandKind> kinds;
    for (const auto& command : list.Commands()) {
        kinds.push_back(command.kind);
    }
    using Kind = Engine::DrawList::CommandKind;
    // The first triangles are the hole's shape and the second are the overlay, drawn between the
    // outside-mask commands. The overlay has to come before PopMask, while the hole's mask is
    // still in force. Comparing whole lists also catches an extra or misplaced command.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::BeginMask, Kind::Triangles, Kind::EndMaskShape, Kind::BeginOutsideMask,
                                        Kind::Triangles, Kind::EndOutsideMask, Kind::PopMask}));
}

} // namespace
} // namespace UiFrameworkTests
