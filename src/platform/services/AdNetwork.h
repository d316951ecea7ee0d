#pragma once

#include "platform/scene/Delegates.h"
#include "platform/services/Service.h"

#include <QObject>

#include <optional>

/// What both kinds of ad report. Deleting an ad, also from one of its signals, takes it off the screen.
class Ad : public QObject {
    Q_OBJECT

public:
    /// Where the ad came from; empty when the network does not say.
    virtual QString ResponseInfo() const = 0;

signals:
    void paid(qint64 amount, const QString& currencyCode);
    void impressionRecorded();
    void clicked();
    void fullScreenContentOpened();
    void fullScreenContentClosed();
};

/// A place for ads of the standard banner size, 320 by 50, at the top of the screen. It starts shown.
class BannerView : public Ad {
    Q_OBJECT

public:
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

signals:
    void loaded();
    void loadFailed(const QString& error);
};

/// A full-screen ad that can be shown once.
class InterstitialAd : public Ad {
    Q_OBJECT

public:
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;

signals:
    void fullScreenContentFailed(const QString& error);
};

/// The source of ads. Completions and signals come on the main thread; a completion comes in a later
/// frame, unless its requester is gone.
class AdNetwork {
public:
    using InterstitialCompletion =
        std::function<void(std::unique_ptr<InterstitialAd> ad, const std::optional<QString>& error)>;

    /// A desktop has no ad network: it gets plain placeholders.
    static std::unique_ptr<AdNetwork> MakeDefault();
    virtual ~AdNetwork() = default;

    virtual void Initialize(QObject* requester, VoidDelegate completion) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const QString& adUnitId) = 0;
    virtual void LoadInterstitial(const QString& adUnitId, QObject* requester,
                                  InterstitialCompletion completion) = 0;
};
