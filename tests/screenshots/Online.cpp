/*
 * Takes pictures of the affiliate products in the menu and of the placeholder ads. The products
 * come from a local test service and a reply built here, so no outside server is needed. Both
 * tests go from the play screen to the menu and let it settle before each picture is taken.
 */
#include "online/AffiliateProductList.h"
#include "online/GoogleAdsManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "shell/CanvasManager.h"
#include "support/Play.h"
#include "support/TestWebService.h"
#include "support/TextFaults.h"

namespace {

using OnlineScreens = RigTest;

TEST_F(OnlineScreens, TheMenuWithAffiliateProducts) {
    TestWebService service;
    // Makes the service answer the path of a piece with its real picture, and returns the address
    // to put into the product.
    const auto photo = [&service](const QString& piece) {
        service.Script('/' + piece.toUtf8(),
                       {200, Files::Read(Files::AssetPath("pieces/rock/" + piece + ".png"))});
        return service.Address() + '/' + piece;
    };
    const QString products = Json::Write(JsonOnlineAffiliateListV2{
        {1, "Snare", "", photo("snare"), "$", "75", "100"},
        {2, "Hand-hammered 22 inch ride cymbal", "", photo("ride"), "€", "329", "449"},
        {3, "バスドラム", "", photo("kick"), "Rp", "12500000", "15000000"},
        {4, "Hi-hat pair", "", photo("hihat"), "$", "110", "120"},
    });
    for (const auto& [name, size] : {std::pair("affiliates", wide), std::pair("affiliates-tablet", tablet)}) {
        LaunchToPlay(*this, size);
        CanvasManager::instance->canvasPanel->ShowGameMenu();
        Settle();
        // Hands over the reply as if the request had just finished. Only the photos are then
        // fetched over HTTP, so the picture has to wait until no request is pending.
        Get<AffiliateProductList>().GetAffiliateComplete(products);
        WaitUntil([] { return HttpClient::instance->PendingCount() == 0; });
        Settle();
        SaveScreenshot(name);
        EXPECT_THAT(FindTextFaults(), testing::IsEmpty());
    }
}

TEST_F(OnlineScreens, ThePlaceholderAdsAndTheHouseAd) {
    // Set before the launch, so that the app starts with the placeholder ads.
    BuildSettings::Current().isProduction = false;
    LaunchToPlay(*this);
    SaveScreenshot("ads-banner");
    GoogleAdsManager::instance->ShowInterstitialAd();
    Settle();
    SaveScreenshot("ads-interstitial");
    Tap("adClose");
    CanvasManager::instance->canvasPanel->ShowGameMenu();
    Settle();
    // The menu's own screenshots show the first picture.
    for (const char* picture : {"ads-house-sharing", "ads-house-recording"}) {
        // Three seconds bring on the next house picture, so each pass saves a different one.
        Wait(3);
        SaveScreenshot(picture);
    }
}

} // namespace
