#pragma once

#include "platform/core/BuildSettings.h"
#include "platform/scene/Component.h"
#include "platform/services/AdNetwork.h"

/// Runs the banner of the play screen and keeps an interstitial ready. It logs all that the ad network
/// reports, and tries a failed load again after 30 seconds, for ever.
class GoogleAdsManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whether it starts on its first frame; if not, it does nothing all run. A desktop has only
    /// placeholders to show, and those are for developers.
    OPTIONAL_LAYOUT_FIELD(bool, startsAds, !BuildSettings::Current().isProduction)

public:
    static inline QPointer<GoogleAdsManager> instance;

    /// Before the first load has made the view, these two do nothing and are not remembered.
    void ShowBannerAd();
    void HideBannerAd();
    void LoadBannerAd();
    void CreateBannerView();
    void DestroyBannerAd();
    void LogResponseBannerInfo() const;

    /// When none is ready this loads one, which waits for the next call.
    void ShowInterstitialAd();
    void LoadInterstitialAd();
    void DestroyInterstitialAd();
    void LogResponseInterstitialInfo() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ListenToBannerAdEvents();
    void OnInterstitialLoaded(std::unique_ptr<InterstitialAd> ad, const std::optional<QString>& error);
    void RegisterInterstitialEventHandlers(InterstitialAd* ad);
    Routine WaitLoadBannerAd();
    Routine WaitLoadInterstitialAd();

    bool started = false;
    QString bannerAdUnitId;
    QString interstitialAdUnitId;
    std::unique_ptr<BannerView> bannerView;
    std::unique_ptr<InterstitialAd> interstitialAd;
};
