/*
 * Cycles through pictures on a timer coroutine and reports taps and standing time to the
 * analytics. The first frame notes the start time from which OnDestroy works out the duration in
 * whole seconds.
 */
#include "online/AdsCarousel.h"

#include "platform/services/Analytics.h"
#include "platform/services/Links.h"

void AdsCarousel::OnFirstFrame() {
    SetTicking(false);
    startTime = GameClock::Now();
    ChangeImage(0);
    if (sprites.size() > 1)
        StartRoutine(ChangeTimer(timer));
}

void AdsCarousel::OnDestroy() {
    Report("show", {{"duration", static_cast<int>(GameClock::Now() - startTime)}});
}

void AdsCarousel::AdsAction() {
    Report("clicked");
    if (!uri.isEmpty())
        Service<Links>::Get().Open(uri);
}

QString AdsCarousel::GetIndex() const {
    // Position C gives "c", so its tap is reported as "ads_c_clicked".
    return QChar('a' + adsPosition);
}

void AdsCarousel::ChangeImage(int xStatus) {
    status = xStatus;
    // An index outside the list gives an empty name instead of failing, as with an empty list on
    // the first frame.
    image->SetSprite(sprites.value(status));
}

Routine AdsCarousel::ChangeTimer(float interval) {
    for (;;) {
        co_await Seconds(interval);
        ChangeImage(status + 1 < sprites.size() ? status + 1 : 0);
    }
}

void AdsCarousel::Report(const QString& what, const QVariantMap& values) const {
    Service<Analytics>::Get().CustomEvent("ads_" + GetIndex() + '_' + what, values);
}
