/*
 * Pages through a server list: RequestPage starts the fetch, and its text goes to RefreshData,
 * which has it parsed in the background, advances the counters and appends the entries. The status
 * gates this: Prefetch asks only when idle and Retry only after a failure, so neither starts a
 * request beside a running one.
 */
#include "online/OnlinePaging.h"

#include "platform/core/Background.h"
#include "platform/core/Log.h"
#include "shell/language/MultiLanguage.h"
#include "state/OnlineRecords.h"

namespace {

/// So many entries before the end, the next page is due. A short page is thus as a rule the last.
constexpr qsizetype lead = 10;

} // namespace

void OnlinePaging::Restart() {
    StopAllRoutines();
    inputSearch->placeholder->SetText(MultiLanguage::instance->Language().menu_search);
    search = inputSearch->Text();
    page = 1;
    leftOut = 0;
    endedAt.reset();
    RequestPage();
}

void OnlinePaging::Retry() {
    if (PageStatus() == Status::failed)
        Log::Guard([this] { RequestPage(); });
}

void OnlinePaging::Prefetch(float itemsAboveCentre) {
    centre = itemsAboveCentre;
    if (endedAt == itemsAboveCentre)
        return;
    endedAt.reset();
    // If a page had 50 entries, page 3 were next and 2 had been left out, 98 would be listed, and
    // the request would be due above 88.
    const qsizetype listed = (page - 1) * pageEntries - leftOut;
    if (PageStatus() == Status::idle && itemsAboveCentre > static_cast<float>(listed - lead))
        RequestPage();
}

void OnlinePaging::RequestPage() {
    SetPageStatus(Status::loading);
    StartRoutine(getServerData(
        search, page, [this](const QString& text) { StartRoutine(RefreshData(text)); },
        [this] { SetPageStatus(Status::failed); }));
}

Routine OnlinePaging::RefreshData(QString xData) {
    const Background<Arrival> reading = InBackground(std::bind_front(readPage, std::move(xData)));
    try {
        const Arrival arrival = co_await reading;
        // Reached only once the page has been read. An unreadable page leaves the number as it
        // was, so Retry asks for the same one.
        ++page;
        leftOut += arrival.leftOut;
        if (arrival.entries == 0)
            endedAt = centre;
        arrival.append();
        SetPageStatus(Status::idle);
    } catch (const std::exception& error) {
        Log::Error(QStringLiteral("Cannot read page %1 of the online list: %2").arg(page).arg(error.what()));
        SetPageStatus(Status::failed);
    }
}
