/*
 * Shows the rate prompt and, until a store review has gone through, requests one while the prompt
 * is on screen. The user's answers and a completed review all end in ActionLater, which notes the
 * time and hides the dialog. The base class then finishes the panel when that popup has closed.
 */
#include "shell/PanelRate.h"

#include "platform/services/Links.h"
#include "platform/services/StoreReview.h"
#include "shell/CanvasManager.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

namespace {

constexpr auto storePage = "market://details?id=com.corvalo.pulsara";

} // namespace

void PanelRate::Show() {
    SetActive(true);
    confirm->Show();
    const MultiLanguage& language = *MultiLanguage::instance;
    const MlWord& words = language.Language();
    language.SetText(confirm->txTitle, words.rate_title);
    language.SetText(confirm->txContent, words.rate_content);
    language.SetText(confirm->txNo, words.rate_later);
    language.SetText(confirm->txYes, words.rate_rate);

    if (!GameControl::instance->HasRateDozavuVuzirerod())
        StartRoutine(ShowGooglePlayReview());
}

void PanelRate::ActionLater() {
    GameControl::instance->SetRateTime();
    confirm->Hide();
}

void PanelRate::ActionRateUs() {
    // Counts as answered once the store is chosen, whether or not the user rates there.
    GameControl::instance->SetPanelRateAnswered(true);
    // Before the store opens: the system may end the app while it is in the background.
    GameControl::instance->SaveData();
    Service<Links>::Get().Open(storePage);
    ActionLater();
}

Routine PanelRate::ShowGooglePlayReview() {
    StoreReview& store = Service<StoreReview>::Get();
    const StoreReview::Request request = co_await store.RequestReviewFlow();
    // On an error the prompt simply stays for the user to answer, and the unset flag lets the next
    // opening try again.
    if (request.error != StoreReview::ErrorCode::none)
        co_return;
    const StoreReview::ErrorCode launchError = co_await store.LaunchReviewFlow(request.reviewInfo);
    if (launchError != StoreReview::ErrorCode::none)
        co_return;

    // Set when the flow ends without an error, which does not tell whether a review was written.
    GameControl::instance->SetHasRateDozavuVuzirerod(true);
    GameControl::instance->SaveData();
    Hide();
    emit CanvasManager::instance->interstitialWanted();
}
