/*
 * Checks the ads manager and the carousel of house ads, partly with the ads of the test rig and
 * partly with a scripted network. The scripted network takes the place of the AdNetwork service,
 * notes each requested unit and keeps the completions of interstitial loads, so that a test
 * decides when and how a load ends. It has to exist before the app is launched, because the
 * manager makes its first requests during the launch. What the manager did with an ad is read
 * mainly from the order of its log lines.
 */
#include "online/AdsCarousel.h"
#include "online/GoogleAdsManager.h"
#include "shell/CanvasManager.h"
#include "support/Play.h"
#include "support/ScriptedDevice.h"

using testing::ElementsAre;

namespace {

struct ScriptedBanner : BannerView {
    int loads = 0;

    QString ResponseInfo() const override { return {}; }
    void LoadAd() override { ++loads; }
    void Show() override {}
    void Hide() override {}
};

struct ScriptedInterstitial : InterstitialAd {
    bool ready = true;

    QString ResponseInfo() const override { return "info"; }
    bool CanShowAd() const override { return ready; }
    // Showing uses the ad up: CanShowAd is false from then on, which lets a test tell from `ready`
    // whether the ad was shown.
    void Show() override { ready = false; }
};

/// Its loads end when and as the test says.
struct ScriptedAds : AdNetwork {
    QStringList units;
    // Not owned. The caller of CreateBannerView owns the banner, so this pointer is good only as
    // long as that caller keeps it.
    ScriptedBanner* banner = nullptr;
    std::vector<InterstitialCompletion> loads;

    void Initialize(QObject* requester, VoidDelegate completion) override {
        // The completion goes through the main loop and is not called from within Initialize.
        MainLoop::instance->Post(requester, completion);
    }
    std::unique_ptr<BannerView> CreateBannerView(const QString& adUnitId) override {
        units.append(adUnitId);
        return std::unique_ptr<BannerView>(banner = new ScriptedBanner);
    }
    void LoadInterstitial(const QString& adUnitId, QObject*, InterstitialCompletion completion) override {
        units.append(adUnitId);
        loads.push_back(std::move(completion));
    }

    // Ends the most recent load with a fresh ad, so at least one load must have been requested.
    // The manager receives ownership, and the returned reference lasts only as long as the manager
    // keeps the ad.
    ScriptedInterstitial& DeliverInterstitial() const {
        auto* ad = new ScriptedInterstitial;
        loads.back()(std::unique_ptr<InterstitialAd>(ad), std::nullopt);
        return *ad;
    }

    // Declared last, so the members above are built before the service is replaced and outlive the
    // replacement.
    Service<AdNetwork>::Override inPlace{*this};
};

class AdsTest : public RigTest {
protected:
    AdsTest() { BuildSettings::Current().isProduction = false; }

    static GoogleAdsManager& Manager() { return *GoogleAdsManager::instance; }
};

TEST_F(AdsTest, TheBannerStandsOnThePlayScreenOnlyAndAnInterstitialCanBeClosed) {
    LaunchToPlay(*this);
    EXPECT_TRUE(Find("adBanner"));
    CanvasManager::instance->canvasPanel->ShowGameMenu();
    Settle();
    EXPECT_FALSE(Find("adBanner"));
    Back();
    EXPECT_TRUE(Find("adBanner"));

    // The second round shows that the ad loaded on closing the first can be shown in its turn.
    for (int round = 0; round < 2; ++round) {
        emit CanvasManager::instance->interstitialWanted();
        EXPECT_TRUE(Find("adInterstitial"));
        // Cleared while the ad is open, so the log holds just what closing does: destroy the ad,
        // report it closed, load the next.
        log.infos.clear();
        Tap("adClose");
        EXPECT_FALSE(Find("adInterstitial"));
        EXPECT_THAT(log.infos,
                    ElementsAre("Destroying interstitial ad.", "Interstitial ad full screen content closed.",
                                "Interstitial ad loaded with response : placeholder for test-interstitial"));
    }
}

TEST_F(AdsTest, AProductionBuildShowsNoAdsUnlessItsSceneStartsThemAndThenUsesItsOwnUnits) {
    const ScriptedAds ads;
    BuildSettings::Current().isProduction = true;
    Launch();
    Manager().ShowInterstitialAd();
    EXPECT_THAT(ads.units, testing::IsEmpty());

    // The scene holds two managers that both ask to start ads, yet each unit is requested only
    // once.
    LaunchPlatform();
    LoadLayout(
        "Node { GoogleAdsManager { startsAds: true } GoogleAdsManager { startsAds: true } GameControl {} }");
    Step(2);
    const BuildSettings::AdUnits& own = BuildSettings::Current().ownAdUnits;
    EXPECT_THAT(ads.units, ElementsAre(own.banner, own.interstitial));
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainAfterThirtySeconds) {
    ScriptedAds ads;
    Launch();
    emit ads.banner->loadFailed("no fill");
    // The completion carries both an ad and an error; the error decides, and the load counts as
    // failed.
    ads.loads[0](std::make_unique<ScriptedInterstitial>(), "no fill");
    // At 29.9 seconds nothing has been retried. The further 0.2 seconds pass the mark of 30, and
    // both the banner and the interstitial load again.
    MainLoop::instance->Advance(29.9);
    EXPECT_EQ(ads.loads.size(), 1);
    Wait(0.2);
    EXPECT_EQ(ads.banner->loads, 2);
    // Neither an ad nor an error is also a failure, with its own message and the same wait before
    // the next try.
    ads.loads.at(1)(nullptr, std::nullopt);
    MainLoop::instance->Advance(30);
    // The banner's unit appears once because its retry calls LoadAd on the existing view. The
    // interstitial's appears three times: the first load and two retries.
    EXPECT_THAT(ads.units,
                ElementsAre("test-banner", "test-interstitial", "test-interstitial", "test-interstitial"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Banner view failed to load an ad with error : no fill",
                            "Interstitial ad failed to load an ad with error : no fill",
                            "Unexpected error: Interstitial load event fired with null ad and null error."));
}

TEST_F(AdsTest, AnInterstitialThatCannotBeShownIsReplacedAtOnce) {
    ScriptedAds ads;
    Launch();
    log.infos.clear();
    // Makes the ad unshowable after it was delivered, so the request to show it must discard it
    // and load another.
    ads.DeliverInterstitial().ready = false;
    Manager().ShowInterstitialAd();
    ScriptedInterstitial& second = ads.DeliverInterstitial();
    EXPECT_TRUE(second.ready) << "it waits for the next request";
    Manager().ShowInterstitialAd();
    // The amount does not fit in 32 bits, so it would come out changed in the log if it passed
    // through an int.
    emit second.paid(5'000'000'000, "EUR");
    // Handling this failure destroys the ad, so `second` must not be used after this line.
    emit second.fullScreenContentFailed("busy");

    // The three loads are the one at launch, the one replacing the ad that was not ready, and the
    // one after the failed showing.
    EXPECT_EQ(ads.loads.size(), 3);
    EXPECT_THAT(log.infos,
                ElementsAre("Interstitial ad loaded with response : info", "Destroying interstitial ad.",
                            "Interstitial ad loaded with response : info", "Showing interstitial ad.",
                            "Interstitial ad paid 5000000000 EUR.", "Destroying interstitial ad."));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Interstitial ad is not ready yet or null. Trying to load again.",
                            "Interstitial ad failed to open full screen content with error : busy"));
}

/// The left column of the main menu and the tiles beside it end on one line, with or without a house ad.
void ExpectMenuColumnsEven(const Rig& rig) {
    const auto bottomOf = [&rig](const QString& name) {
        const QQuickItem& item = rig.Get(name);
        return item.mapToScene({0, item.height()}).y();
    };
    // The lowest item of the left column is the house ad if there is one, otherwise the customize
    // tile. Half a unit is allowed for rounding.
    EXPECT_NEAR(bottomOf(rig.Find("houseAd") ? "houseAd" : "menuCustomize"), bottomOf("menuSettings"), 0.5);
}

TEST_F(AdsTest, TheMenuOfADevelopmentBuildTurnsItsHouseAdWhichOpensItsLink) {
    const ScriptedLinks links;
    LaunchToPlay(*this);
    TapAt(PointOf(*Stage::instance->Canvas(), {0.02, 0.03}));
    Settle();
    ExpectMenuColumnsEven(*this);
    const auto& carousel = Get<AdsCarousel>("houseAd");
    QStringList shown;
    // Samples at 0, 3, 6 and 9 seconds, so the fourth finds the first of three pictures again. The
    // four waits add up to the 12 seconds reported when the menu closes.
    for (int turn = 0; turn < 4; ++turn) {
        shown.append(carousel.image->Sprite());
        Wait(3);
    }
    EXPECT_THAT(shown, ElementsAre("sprites/house_ad_kit.png", "sprites/house_ad_sharing.png",
                                   "sprites/house_ad_recording.png", "sprites/house_ad_kit.png"));

    log.infos.clear();
    Tap("btAds");
    EXPECT_THAT(links.opened, ElementsAre("https://example.com/pulsara"));
    Tap("menuBack");
    Settle();
    EXPECT_FALSE(Find("houseAd"));
    EXPECT_THAT(log.infos,
                ElementsAre("Analytics event ads_a_clicked", "Analytics event ads_a_show duration=12"));
}

TEST_F(AdsTest, AProductionMenuHasNoHouseAd) {
    BuildSettings::Current().isProduction = true;
    LaunchToPlay(*this);
    CanvasManager::instance->canvasPanel->ShowGameMenu();
    Settle();
    EXPECT_TRUE(Find("menuCustomize"));
    EXPECT_FALSE(Find<AdsCarousel>());
    ExpectMenuColumnsEven(*this);
}

TEST_F(AdsTest, ACarouselTurnsItsPicturesAndReportsItsTapsAndHowLongItStood) {
    const ScriptedLinks links;
    LaunchPlatform();
    // This second passes before the carousel exists and must not count towards its reported
    // duration.
    Wait(1);
    auto& carousel = Get<AdsCarousel>({}, LoadLayout(R"(AdsCarouselLayout { adsPosition: AdsCarousel.C
        uri: "https://example.org"; sprites: ["sprites/logo.png", "sprites/ring.png", "sprites/stick.png"] })"));
    QStringList shown;
    for (int turn = 0; turn < 4; ++turn) {
        // The shorter first wait puts the samples at 2.9, 5.9, 8.9 and 11.9 seconds, each just
        // before a turn.
        Wait(turn == 0 ? 2.9 : 3);
        shown.append(carousel.image->Sprite());
    }
    EXPECT_THAT(shown,
                ElementsAre("sprites/logo.png", "sprites/ring.png", "sprites/stick.png", "sprites/logo.png"));

    TapAt(PointOf(carousel));
    EXPECT_THAT(links.opened, ElementsAre("https://example.org"));
    carousel.Destroy();
    Step();
    // The carousel stood for about 11.9 seconds and reports 11, so the duration is cut to whole
    // seconds and not rounded.
    EXPECT_THAT(log.infos,
                ElementsAre("Analytics event ads_c_clicked", "Analytics event ads_c_show duration=11"));
}

} // namespace
