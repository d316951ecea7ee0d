#pragma once

#include "online/OnlinePaging.h"
#include "support/ListRig.h"
#include "support/TestWebService.h"

/// Until the open browser has the page that it asked for, or has given up, and its list has settled.
void AwaitPage(Rig& rig);

/// A test that works the online browsers against the development service.
class BrowserTest : public ListTest {
protected:
    /// What tells the two browsers apart.
    struct Browser {
        const char* menuButton;
        /// Of the request for a page, up to its number, for a user who has not signed in.
        QByteArray path;
        /// What the service's entries are called, before their number.
        QString noun;
        ListShape shape;
        void (TestWebService::*fill)(int);

        QString NameOf(int item) const { return noun + QString::number(item + 1); }
    };

    static inline const Browser kits{"menuOnlinePresets", "/preset/1/", "Kit ", cardGrid,
                                     &TestWebService::FillWithKits};
    static inline const Browser recordings{"menuOnlineRecordings", "/recording/1/", "Recording ", rowList,
                                           &TestWebService::FillWithRecordings};

    /// From the play screen or the main menu, and waits for the first page.
    void Open(const Browser& browser);
    /// Types over the text of the search field and presses Enter, without waiting.
    void StartSearch(const QString& text);
    void Search(const QString& text);
    /// Jumps to the end of what has arrived, and waits for the page that this asks for.
    void ScrollToEnd();
    /// Until the reports and downloads have ended too.
    void AwaitRequests();

    TestWebService service;
};
