/*
 * Works the online browsers by tap and key, and follows what asks for a page with AwaitPage,
 * except in StartSearch.
 */
#include "support/BrowserRig.h"

void AwaitPage(Rig& rig) {
    // The request may not have started yet, and a status read too early would pass for that of a
    // finished page.
    rig.Wait(2 * ListWindow::spacing);
    const OnlinePaging& paging = rig.Get<OnlinePaging>();
    rig.WaitUntil([&paging] { return paging.PageStatus() != OnlinePaging::Status::loading; });
    rig.Settle();
}

void BrowserTest::Open(const Browser& browser) {
    if (Host().NowPanel() != State::main_menu)
        OpenMenu();
    Tap(browser.menuButton);
    AwaitPage(*this);
}

void BrowserTest::StartSearch(const QString& text) {
    Get<TextField>("searchField").Focus();
    Key(Qt::Key_Backspace);
    Type(text);
    Key(Qt::Key_Return);
}

void BrowserTest::Search(const QString& text) {
    StartSearch(text);
    AwaitPage(*this);
}

void BrowserTest::ScrollToEnd() {
    View().SetNormalizedPosition({0, 0});
    AwaitPage(*this);
}

void BrowserTest::AwaitRequests() {
    WaitUntil(&Rig::RequestsHaveEnded);
    Settle();
}
