/*
 * Checks how amounts become text and how number labels, progress bars and fill counters show their
 * values. The formatter is tested by plain calls over a table of amounts. The widgets live on a
 * stage whose clock moves only when a test advances it, so the timed checks depend on the seconds
 * added up so far. Number labels take the same two formats as the formatter.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/support/UiFrameworkStage.h"
#include "platform/log/Log.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/ImageFillCounter.h"
#include "ui/numbers/ProgressBarView.h"
#include "ui/numbers/UINumberLabel.h"
#include "ui/numbers/UnitFormatter.h"

namespace UiFrameworkTests {
namespace {

using Engine::BigInt;
using Orvel::EUnitFormat;
using Orvel::UnitFormatter;

TEST(UnitFormatter, ShortensLargeAmountsInBothStylesAndWritesTheRestWhole) {
    struct Case {
        BigInt amount;
        std::string letters;
        std::string powers;
    };
    // Shortening starts at 1000000, and digits are cut, not rounded: 1999999 gives 1.99. Letters
    // go by thousands, so up to three digits stand before the point, while powers keep one. From
    // 10^18 the suffix is a repeated letter that moves on every three powers: 10^123 is 35 steps
    // past AA, 26 of them use up the pairs, and the remaining 9 lead to JJJ. ZZZZZ at 10^327 is
    // the last, so 10^330 falls back to powers even in the letter style. Negative amounts stay
    // whole.
    const std::vector<Case> cases{
        {999999, "999999", "999999"},
        {1000000, "1.00 M", "1.00+E06"},
        {1999999, "1.99 M", "1.99+E06"},
        {12345678, "12.34 M", "1.23+E07"},
        {123456789, "123.45 M", "1.23+E08"},
        {BigInt(9876543210LL), "9.87 B", "9.87+E09"},
        {BigInt::Pow10(15), "1.00 Q", "1.00+E15"},
        {BigInt::Pow10(18), "1.00 AA", "1.00+E18"},
        {BigInt::Pow10(123), "1.00 JJJ", "1.00+E123"},
        {BigInt::Pow10(327) * 9, "9.00 ZZZZZ", "9.00+E327"},
        {BigInt::Pow10(330) * 4 + 1, "4.00+E330", "4.00+E330"},
        {-5000000, "-5000000", "-5000000"},
        {BigInt("-98765432109876543210"), "-98765432109876543210", "-98765432109876543210"},
        {0, "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitFormatter::GetFormattedAmount(c.amount, EUnitFormat::Alphabetical), c.letters) << c.amount;
        EXPECT_EQ(UnitFormatter::GetFormattedAmount(c.amount, EUnitFormat::Exponential), c.powers) << c.amount;
    }
    Log::Capture log;
    // A value that names no format yields X and a log line, so the capture has to exist before
    // this call.
    EXPECT_EQ(UnitFormatter::GetFormattedAmount(BigInt(5), static_cast<EUnitFormat>(7)), "X");
    EXPECT_TRUE(log.Contains("Undefined formatting type "));
}

class NumbersTest : public ::testing::Test {
protected:
    Engine::Object& Add(const char* name) {
        Engine::Object& object = stage.Runtime().CreateObject(name, &stage.Canvas());
        object.AddComponent<Engine::RectTransform>();
        return object;
    }
    Orvel::UINumberLabel& NumberLabel() {
        Engine::Object& object = Add("Amount");
        // Points at the text field of the latest label made, which is what the tests read.
        text = &object.AddComponent<Engine::Label>();
        return object.AddComponent<Orvel::UINumberLabel>();
    }

    Stage stage;
    Engine::Label* text = nullptr;
};

TEST_F(NumbersTest, SmallChangesCountAndLargeOnesShowAtOnce) {
    Orvel::UINumberLabel& label = NumberLabel();
    int completed = 0;
    label.OnAnimationComplete.AddListener(ZarnTools::Callback<>::Lambda(this, [&] { ++completed; }));

    label.ChangeValue(BigInt(10), BigInt(20), EUnitFormat::Alphabetical);
    EXPECT_EQ(text->Text(), "10") << "the first frame shows the start";
    stage.Seconds(0.5f);
    // The count takes about a second. Here, at 0.5 s, the whole number shown must lie from 15 to
    // 19, and by 1.1 s it has arrived at 20.
    const int halfway = std::stoi(text->Text());
    EXPECT_GT(halfway, 14) << "the curve eases out";
    EXPECT_LT(halfway, 20);
    stage.Seconds(0.6f);
    EXPECT_EQ(text->Text(), "20");
    EXPECT_EQ(completed, 1);

    // Too large a change to count, so the end value is there within the call. It raises no
    // completion either: the total is still 1 further down.
    label.ChangeValue(BigInt(10), BigInt(999999), EUnitFormat::Alphabetical);
    EXPECT_EQ(text->Text(), "999999");
    EXPECT_FALSE(label.IsCounting());

    label.ChangeValue(100, 900);
    stage.Seconds(0.3f);
    label.SetValue(BigInt(2000000), EUnitFormat::Alphabetical);
    // Longer than the stopped count had left, so a count still running would have overwritten the
    // text or raised a second completion by now.
    stage.Seconds(1);
    EXPECT_EQ(text->Text(), "2.00 M") << "a large amount stops the count where it is";
    EXPECT_EQ(completed, 1);

    struct Case {
        BigInt value;
        EUnitFormat format;
        std::string shown;
    };
    // The 500 has to come first: the three amounts after it change only the text, and the check
    // below the loop reads the value it left behind.
    for (const Case& c : std::vector<Case>{{500, EUnitFormat::Alphabetical, "500"},
                                           {5000000, EUnitFormat::Alphabetical, "5.00 M"},
                                           {5000000, EUnitFormat::Exponential, "5.00+E06"},
                                           {BigInt("-5000000000"), EUnitFormat::Alphabetical, "-5000000000"}}) {
        label.SetValue(c.value, c.format);
        EXPECT_EQ(text->Text(), c.shown);
    }
    EXPECT_EQ(label.CurrentValue(), 500) << "only the integer path keeps the value";
}

TEST_F(NumbersTest, ProgressBarsWriteWholePerCents) {
    Engine::Object* bar = stage.Instantiate("Prefabs/UiFramework/ProgressBar");
    auto* view = bar->GetComponent<Orvel::ProgressBarView>();
    auto* fill = bar->GetComponent<Engine::Image>();
    auto* label = bar->Find("Caption")->GetComponent<Orvel::UILabel>();
    struct Case {
        float progress;
        std::string text;
    };
    // Progress runs from 0 to 100. The text is rounded with halves going up, so 12.5 reads 13 %,
    // but the fill keeps the fraction: 99.5 fills 0.995 while the text already says 100 %.
    for (const Case& c : std::vector<Case>{{99.5f, "100 %"}, {0, "0 %"}, {42.4f, "42 %"}, {12.5f, "13 %"}}) {
        view->SetProgress(c.progress);
        EXPECT_EQ(label->Text(), c.text) << c.progress;
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.progress / 100) << c.progress;
    }
}

TEST_F(NumbersTest, FillCountersEmptyOnceOverTheirTime) {
    Engine::Object& object = Add("Cooldown");
    auto& image = object.AddComponent<Engine::Image>();
    image.SetType(Engine::ImageType::Filled);
    auto& counter = object.AddComponent<Orvel::ImageFillCounter>();
    int completed = 0;
    counter.OnTimerComplete.AddListener(
        ZarnTools::Callback<Orvel::ImageFillCounter&>::Lambda(this, [&](Orvel::ImageFillCounter&) { ++completed; }));
    EXPECT_FLOAT_EQ(image.FillAmount(), 0);

    // The timer lasts about a second: half full at 0.5 s, not yet complete at 0.95 s, complete by
    // 1.05 s.
    counter.StartTimer(0);
    stage.Seconds(0.5f);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 0.05f);
    EXPECT_TRUE(image.IsEnabled());
    stage.Seconds(0.45f);
    EXPECT_EQ(completed, 0);
    stage.Seconds(0.1f);
    EXPECT_EQ(completed, 1);
    // A further second shows that completion is told once and not on every frame after the end.
    // The image is switched off by then, while IsTimerComplete stays true.
    stage.Seconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(image.IsEnabled());
    EXPECT_TRUE(counter.IsTimerComplete());
}

} // namespace
} // namespace UiFrameworkTests
