#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/TextField.h"
#include "state/OnlinePages.h"

/// Fetches the list of an online browser page by page, narrowed by its search field, and ends with the
/// browser. OnlineFrameLayout holds it and shows its status.
class OnlinePaging : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// After a failure nothing more is asked for until Retry or Restart.
    enum class Status { idle, loading, failed };
    Q_ENUM(Status)

private:
    /// Read when a search begins.
    LAYOUT_FIELD(TextField*, inputSearch)
    OBSERVED_FIELD(Status, status, PageStatus, Status::idle)

public:
    /// Asks `service` (a PSM_Preset or PSM_Recording) for the pages. `read` gets the text of each on
    /// another thread, and `append` its result on the main one.
    template <typename Service, typename Page, typename Append>
    void SetSource(const Service& service, Page (*read)(const QString&), Append append) {
        getServerData = std::bind_front(&Service::GetServerData, &service);
        readPage = [read, append](const QString& text) {
            Page result = read(text);
            const qsizetype faults = result.faults.size();
            const qsizetype entries = std::ssize(result.entries);
            return Arrival{std::bind_front(append, std::move(result)), faults, entries};
        };
    }

    /// Asks for page 1 of what the search field holds, and drops a page that is still on its way. The
    /// browser empties its list.
    void Restart();
    /// After a failure, asks again for the page that failed, of the same search; the list stays as it is.
    Q_INVOKABLE void Retry();
    /// Asks for the next page when the middle of the view has come near the end of what has arrived.
    /// After a page that brought nothing to show, only a scroll does.
    void Prefetch(float itemsAboveCentre);

private:
    struct Arrival {
        VoidDelegate append;
        qsizetype leftOut = 0;
        qsizetype entries = 0;
    };

    void RequestPage();
    Routine RefreshData(QString xData);

    std::function<Routine(const QString&, int, VoidDelegateString, VoidDelegate)> getServerData;
    std::function<Arrival(const QString&)> readPage;
    /// What the list was searched for. Every page continues it, whatever has been typed since.
    QString search;
    /// The next one to ask for.
    int page = 1;
    /// The unreadable entries of the pages so far, by which the list is shorter than they are.
    qsizetype leftOut = 0;
    /// Where the view stood at the last Prefetch.
    float centre = 0;
    /// Where it stood when a page brought nothing to show: the list seems to have ended until it moves,
    /// since a service that answers only unreadable entries would otherwise be asked page after page.
    std::optional<float> endedAt;
};
