/*
 * Runs the advert manager with its placeholder mediation, whose cards are built from the shipped
 * assets, instead of the fake used for pacing. The fixture constructor registers the component
 * types, sets up the loader and toolkit, and initializes the manager, so each test can ask for an
 * advert straight away. Frames then drive a card to its end or up to a click, and the tests check
 * the answer, the kind of advert on screen and the time scale. The last test looks at the shipped
 * country and delay tables themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/DataLoader.h"
#include "engine/ui/Button.h"
#include "game/services/ServicesTestSupport.h"
#include "platform/remote/RemoteValues.h"
#include "services/ads/AdsFrequencyManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PlaceholderAdMediation.h"
#include "services/ads/UIAdvertCard.h"
#include "services/core/ServiceLinks.h"
#include "services/country/CountriesIdentifier.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/ComponentTypes.h"
#include "toolkit/core/ToolkitServices.h"

namespace ServicesTests {
namespace {

using Result = Orvel::AdsManager::AdResult;

/// The desktop's placeholder adverts, built from the shipped layouts.
class AdvertCardTest : public ServicesFixture {
protected:
    AdvertCardTest() {
        Orvel::RegisterAllComponentTypes(registry);
        // The assets folder is found relative to the test data, two levels up, so moving either of
        // them breaks the layouts.
        paths.AddRoot(std::filesystem::path(ORVEL_TEST_DATA) / ".." / ".." / "assets");
        loader = std::make_unique<Engine::DataLoader>(*runtime, registry, paths);
        runtime->SetService<Engine::DataLoader>(loader.get());
        toolkit.Paths = &paths;
        runtime->AddSystem(toolkit);
        // No mediation is set here, so the manager uses the placeholder, and the cast in Card
        // depends on that.
        ads().SetRemoteConfig(std::make_shared<Orvel::RemoteConfig>(&values));
        ads().Initialize();
    }

    Orvel::AdsManager& ads() { return Orvel::AdsManager::Instance(); }
    // The cast is unchecked: a test that set another mediation could not use this method. The
    // result is null while no card is open, so check it before use.
    Orvel::UIAdvertCard* Card() { return static_cast<Orvel::PlaceholderAdMediation*>(ads().Mediation())->Card(); }

    Engine::ComponentRegistry registry;
    Engine::AssetPaths paths;
    ZarnTools::ToolkitServices toolkit;
    std::unique_ptr<Engine::DataLoader> loader;
    Platform::RemoteValues values;
    std::vector<Result> answers;
};

TEST_F(AdvertCardTest, ARewardedCardCountsDownWhileTheGameStandsStillAndPaysAtItsEnd) {
    ads().ShowRewardedAd([this](Result r) { answers.push_back(r); });
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(loader->ErrorCount(), 0);
    EXPECT_EQ(ads().ShownAdvertKind(), "rewarded");
    EXPECT_EQ(runtime->GetTime().TimeScale(), 0.0f) << "the game stands still beneath it";
    EXPECT_FALSE(ads().CanShowRewardedAds()) << "one card at a time";
    // The answer must come between frame 170 and frame 190. The time scale is 0 throughout, so the
    // card cannot count in scaled game time.
    Frames(170);
    EXPECT_TRUE(answers.empty());
    Frames(20);
    EXPECT_EQ(answers, std::vector<Result>{Result::Completed});
    EXPECT_EQ(ads().ShownAdvertKind(), "");
    EXPECT_EQ(runtime->GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(Orvel::AdsManager::GetNoAdsForcedStatus()) << "the bonus time without interstitials";
}

TEST_F(AdvertCardTest, ClosingACardEarlyIsASkip) {
    ads().ShowRewardedAd([this](Result r) { answers.push_back(r); });
    Frames(60);
    // The button is found by its object name in the layout, so renaming it there fails this test.
    Engine::Object* close = Card()->GetObject().Find("Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<Engine::Button>()->Click();
    // The answer arrives within the click, while the card itself is gone after the next frame.
    EXPECT_EQ(answers, std::vector<Result>{Result::Skipped});
    Frames(1);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(runtime->GetTime().TimeScale(), 1.0f);

    // A high enough stored level keeps the level gate open, so the refusal below can come from the
    // skipped video.
    store.SetString("max_level_reached_OrvelStandard", "9");
    ads().ShowInterstitialAd(true);
    EXPECT_EQ(ads().ShownAdvertKind(), "") << "the skipped video still consumed the next interstitial";
    ads().ShowInterstitialAd(true);
    EXPECT_EQ(ads().ShownAdvertKind(), "interstitial");
    // 200 frames are more than this card needs to run out without a click.
    Frames(200);
    EXPECT_EQ(ads().ShownAdvertKind(), "") << "left alone, it closes itself";
}

TEST_F(AdvertCardTest, TheBannerIsAStripThatTakesNoTouch) {
    ads().ShowBannerAd();
    auto* mediation = static_cast<Orvel::PlaceholderAdMediation*>(ads().Mediation());
    EXPECT_TRUE(mediation->IsBannerShown());
    ads().HideBannerAd();
    EXPECT_FALSE(mediation->IsBannerShown());
}

TEST_F(AdvertCardTest, TheShippedTablesHoldEveryTier) {
    const auto countries =
        Orvel::Countries::Parse(Orvel::ReadServiceResource(Orvel::CountriesIdentifier::RESOURCES_PATH).value_or(""));
    ASSERT_TRUE(countries);
    int none = 0;
    for (const Orvel::CountryData& row : countries->CountriesData) {
        EXPECT_TRUE(row.Tier >= 1 && row.Tier <= 3) << row.IsoCode;
        EXPECT_TRUE(row.IsoCode == "NONE" || row.IsoCode.size() == 2) << row.IsoCode;
        none += row.IsoCode == "NONE" ? 1 : 0;
    }
    // One fallback row exactly: none would leave unlisted countries without an entry, and two
    // would be ambiguous.
    EXPECT_EQ(none, 1);
    // The same range of tiers is allowed for the rows above, so a country from the table always
    // has a delay list with at least one entry.
    for (int tier = 1; tier <= 3; ++tier) {
        const auto delays = Orvel::AdsFrequencyManager::Instance().GetAdsFrequencyByTier(tier);
        ASSERT_TRUE(delays && !delays->empty()) << "tier " << tier;
    }
}

} // namespace
} // namespace ServicesTests
