/*
 * Drives one banner and one interstitial, whose first loads start from the callback handed to the
 * ad network's Initialize. A failed load starts a routine that waits and then calls the same load
 * function again, so each format retries on its own. LoadBannerAd reuses an existing view, whereas
 * an interstitial is replaced: closing it, or failing to open it, discards it and requests the
 * next. The two unique_ptrs own the ads, and an empty one means there is nothing to show.
 */
#include "online/GoogleAdsManager.h"

#include "platform/core/Log.h"
#include "state/GameControl.h"

namespace {

constexpr double retrySeconds = 30;

/// The events that both placements only log.
void LogEventsOf(const Ad* ad, const QString& placement) {
    // The slots outlive this call, so they keep copies of their text. No receiver is given, so the
    // connections last until the ad is deleted.
    QObject::connect(ad, &Ad::paid, [placement](qint64 amount, const QString& currencyCode) {
        Log::Info(placement + " paid " + QString::number(amount) + ' ' + currencyCode + '.');
    });
    // This helper may capture by reference because it is used only within this call. The slot it
    // connects stores a finished line, such as "Banner view was clicked."
    const auto logOn = [&](void (Ad::*signal)(), const char* words) {
        QObject::connect(ad, signal, [line = placement + words] { Log::Info(line); });
    };
    logOn(&Ad::impressionRecorded, " recorded an impression.");
    logOn(&Ad::clicked, " was clicked.");
    logOn(&Ad::fullScreenContentOpened, " full screen content opened.");
}

} // namespace

void GoogleAdsManager::OnCreate() {
    SetTicking(false);
    // The first manager stays and a later one destroys itself. `instance` is a QPointer, so it
    // becomes null when its object is deleted, and the next manager can then take the place.
    if (instance)
        Destroy();
    else
        instance = this;
}

void GoogleAdsManager::OnFirstFrame() {
    if (!startsAds)
        return;
    // While this is false ShowInterstitialAd returns at once, so a manager that was not allowed to
    // start requests nothing through it.
    started = true;
    const BuildSettings& settings = BuildSettings::Current();
    const BuildSettings::AdUnits& units =
        GameControl::instance->isProduction ? settings.ownAdUnits : settings.testAdUnits;
    // The loads in the callback below read both ids, so they are set before Initialize is called.
    bannerAdUnitId = units.banner;
    interstitialAdUnitId = units.interstitial;
    Service<AdNetwork>::Get().Initialize(this, [this] {
        LoadBannerAd();
        LoadInterstitialAd();
    });
}

void GoogleAdsManager::ShowBannerAd() {
    if (bannerView)
        bannerView->Show();
}

void GoogleAdsManager::HideBannerAd() {
    if (bannerView)
        bannerView->Hide();
}

void GoogleAdsManager::LoadBannerAd() {
    // A retry reuses the view along with its connections. Only the first load, or one after
    // DestroyBannerAd, has to make a view.
    if (!bannerView)
        CreateBannerView();
    bannerView->LoadAd();
}

void GoogleAdsManager::CreateBannerView() {
    DestroyBannerAd();
    bannerView = Service<AdNetwork>::Get().CreateBannerView(bannerAdUnitId);
    // Connected before LoadBannerAd requests anything, so that even an immediate result is heard.
    ListenToBannerAdEvents();
}

void GoogleAdsManager::DestroyBannerAd() {
    bannerView.reset();
}

void GoogleAdsManager::LogResponseBannerInfo() const {
    if (bannerView && !bannerView->ResponseInfo().isEmpty())
        Log::Info("Banner Response Info: " + bannerView->ResponseInfo());
}

void GoogleAdsManager::ListenToBannerAdEvents() {
    // The handler that captures this raw pointer is connected to a signal of the same view, and
    // that connection ends with the view.
    BannerView* view = bannerView.get();
    LogEventsOf(view, "Banner view");
    connect(view, &BannerView::loaded, this,
            [view] { Log::Info("Banner view loaded an ad with response : " + view->ResponseInfo()); });
    connect(view, &BannerView::loadFailed, this, [this](const QString& error) {
        Log::Error("Banner view failed to load an ad with error : " + error);
        StartRoutine(WaitLoadBannerAd());
    });
    connect(view, &Ad::fullScreenContentClosed, this,
            [] { Log::Info("Banner view full screen content closed."); });
}

Routine GoogleAdsManager::WaitLoadBannerAd() {
    // Without the pause, a load that fails at once would be repeated at once.
    co_await Seconds(retrySeconds);
    LoadBannerAd();
}

void GoogleAdsManager::ShowInterstitialAd() {
    if (!started)
        return;
    // An ad can be present and still not be showable, so both are checked, the pointer first.
    if (interstitialAd && interstitialAd->CanShowAd()) {
        Log::Info("Showing interstitial ad.");
        interstitialAd->Show();
    } else {
        Log::Error("Interstitial ad is not ready yet or null. Trying to load again.");
        LoadInterstitialAd();
    }
}

void GoogleAdsManager::LoadInterstitialAd() {
    // The old ad goes before the request is made, so ShowInterstitialAd finds none until
    // OnInterstitialLoaded has stored the new one.
    DestroyInterstitialAd();
    Service<AdNetwork>::Get().LoadInterstitial(
        interstitialAdUnitId, this, std::bind_front(&GoogleAdsManager::OnInterstitialLoaded, this));
}

void GoogleAdsManager::DestroyInterstitialAd() {
    if (!interstitialAd)
        return;
    Log::Info("Destroying interstitial ad.");
    interstitialAd.reset();
}

void GoogleAdsManager::LogResponseInterstitialInfo() const {
    if (interstitialAd)
        Log::Info("Interstitial Response Info: " + interstitialAd->ResponseInfo());
}

void GoogleAdsManager::OnInterstitialLoaded(std::unique_ptr<InterstitialAd> ad,
                                            const std::optional<QString>& error) {
    // A result with neither ad nor error counts as a failure too, and an error counts even if an
    // ad came with it. Both lead to the delayed retry.
    if (error || !ad) {
        Log::Error(error ? "Interstitial ad failed to load an ad with error : " + *error
                         : "Unexpected error: Interstitial load event fired with null ad and null error.");
        StartRoutine(WaitLoadInterstitialAd());
        return;
    }
    Log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
    interstitialAd = std::move(ad);
    // `ad` is null after the move, so the handlers are registered through the member that now owns
    // the object.
    RegisterInterstitialEventHandlers(interstitialAd.get());
}

void GoogleAdsManager::RegisterInterstitialEventHandlers(InterstitialAd* ad) {
    LogEventsOf(ad, "Interstitial ad");
    connect(ad, &Ad::fullScreenContentClosed, this, [this] {
        LoadInterstitialAd();
        Log::Info("Interstitial ad full screen content closed.");
    });
    connect(ad, &InterstitialAd::fullScreenContentFailed, this, [this](const QString& error) {
        Log::Error("Interstitial ad failed to open full screen content with error : " + error);
        LoadInterstitialAd();
    });
}

Routine GoogleAdsManager::WaitLoadInterstitialAd() {
    co_await Seconds(retrySeconds);
    LoadInterstitialAd();
}
