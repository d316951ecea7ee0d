/*
 * Plays the part of an ad network with layouts that show the ad unit's name. PlaceholderAds hands
 * out banners and interstitials, which create their node only when it is needed, through
 * PutOnStage. The stage and the templates must exist by then. Loading is answered through the main
 * loop, so its results arrive after the call has returned.
 */
#include "platform/scene/MainLoop.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "platform/services/AdNetwork.h"

namespace {

/// An ad that shows the name of its unit on a layout above the whole scene.
template <typename Kind>
class Placeholder : public Kind {
public:
    explicit Placeholder(QString adUnitId) : adUnitId(std::move(adUnitId)) {}
    ~Placeholder() override {
        // The pointer clears itself when the scene has already deleted the node.
        if (node)
            node->Destroy();
    }

    QString ResponseInfo() const override { return "placeholder for " + adUnitId; }

protected:
    // Returns the existing node if there is one. After a failed load it returns null, and the next
    // call tries again.
    Node* PutOnStage(const QString& layout) {
        if (!node)
            node = Templates::instance->InstantiateNow({layout, {{"unit", adUnitId}}},
                                                       Stage::instance->Canvas());
        return node;
    }

    QString adUnitId;
    QPointer<Node> node;
};

class PlaceholderBanner : public Placeholder<BannerView> {
public:
    using Placeholder::Placeholder;

    void LoadAd() override {
        MainLoop::instance->Post(this, [this] {
            PutOnStage("PlaceholderBannerLayout");
            // Applies a Show or Hide that came before there was a node.
            SetShown(shown);
            emit loaded();
        });
    }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }

private:
    void SetShown(bool value) {
        // Remembered even without a node: after Hide and then LoadAd, the new banner is
        // deactivated as soon as it is made.
        shown = value;
        if (node)
            node->SetActive(shown);
    }

    bool shown = true;
};

class PlaceholderInterstitial : public Placeholder<InterstitialAd> {
public:
    using Placeholder::Placeholder;

    // Closing only deactivates the node, so a shown ad does not become showable again by being
    // closed.
    bool CanShowAd() const override { return !node; }

    // The closing signal is posted, not emitted from within activeChanged, so a receiver that
    // deletes the ad does not destroy the node in the middle of the node's own signal.
    void Show() override {
        if (!PutOnStage("PlaceholderInterstitialLayout")) {
            emit fullScreenContentFailed("the placeholder has no layout");
            return;
        }
        // The layout's close button deactivates it.
        connect(node, &Node::activeChanged, this,
                [this] { MainLoop::instance->Post(this, [this] { emit fullScreenContentClosed(); }); });
        emit fullScreenContentOpened();
        emit impressionRecorded();
    }
};

class PlaceholderAds : public AdNetwork {
    void Initialize(QObject* requester, VoidDelegate completion) override {
        MainLoop::instance->Post(requester, std::move(completion));
    }

    std::unique_ptr<BannerView> CreateBannerView(const QString& adUnitId) override {
        return std::make_unique<PlaceholderBanner>(adUnitId);
    }

    void LoadInterstitial(const QString& adUnitId, QObject* requester,
                          InterstitialCompletion completion) override {
        MainLoop::instance->Post(requester, [adUnitId, completion = std::move(completion)] {
            // Loading reports no error here. A layout that cannot be made shows up only in Show,
            // as fullScreenContentFailed.
            completion(std::make_unique<PlaceholderInterstitial>(adUnitId), std::nullopt);
        });
    }
};

} // namespace

std::unique_ptr<AdNetwork> AdNetwork::MakeDefault() {
    return std::make_unique<PlaceholderAds>();
}
