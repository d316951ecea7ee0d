/*
 * Runs against a local service filled with 120 entries and checks how the online lists load page
 * by page, search, recover from failures and are left again. A helper reads back which pages the
 * service was asked for, so most tests compare that list with what the view shows. Holding the
 * service freezes answers on their way, which lets a test scroll, search or leave before they
 * arrive. The bool parameter picks the kits browser for true and the recordings browser for false.
 */
#include "platform/storage/PackedText.h"
#include "support/BrowserRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Every test runs on both browsers.
class OnlinePagingTest : public BrowserTest, public testing::WithParamInterface<bool> {
protected:
    // 120 entries make two full pages of 50 and a last one of 20. The service is filled before the
    // launch.
    void SetUp() override {
        (service.*browser.fill)(120);
        Launch();
    }

    /// As "2", or "1/search".
    QStringList PagesAsked() const {
        // The path up to the page number is cut off, so what stays is the page and, after a slash,
        // the search still percent-encoded.
        QStringList pages;
        for (const HttpRequest& request : service.Requests(browser.path))
            pages.append(request.target.sliced(browser.path.size()));
        return pages;
    }

    // Empty when no placeholder is found, so a test can also expect that no sign is up.
    QString Sign() const {
        const QQuickItem* sign = Find("listPlaceholder");
        return sign ? sign->property("sprite").toString() : "";
    }

    // Puts the middle of the view at the given entry, counting three entries to one boxHeight. The
    // normalized position runs from 1 at the top to 0 at the end, hence the subtraction. A
    // fraction such as 39.5 stops just short of entry 40.
    void ScrollCentreTo(double items) {
        const double depth = items / 3 * browser.shape.boxHeight - View().height() / 2;
        View().SetNormalizedPosition(
            {0, static_cast<float>(1 - depth / (View().content->height() - View().height()))});
    }

    // The height covers the whole list, while names are compared just for the items in view.
    void ExpectListOf(int count) const {
        EXPECT_EQ(View().content->height(), browser.shape.ContentHeight(count));
        ExpectOwnItemsInView(browser.shape, count, std::bind_front(&Browser::NameOf, browser));
    }

    const Browser& browser = GetParam() ? kits : recordings;
};

TEST_P(OnlinePagingTest, TheNextPageIsAskedForOnceTenEntriesBeforeTheEndAndLeavesTheViewWhereItIs) {
    Open(browser);
    ScrollCentreTo(39.5);
    AwaitPage(*this);
    EXPECT_THAT(PagesAsked(), ElementsAre("1"));

    service.Hold();
    ScrollCentreTo(40.5);
    Wait(0.2);
    ScrollCentreTo(45);
    Wait(0.2);
    EXPECT_TRUE(Find("pageLoading"));
    // Measured in the content's own coordinates, since the normalized position shifts when the
    // content grows from 50 to 100 entries although the view stands still.
    const qreal depth = View().content->mapFromItem(&View(), {}).y();
    ExpectListOf(50);
    service.Release();
    AwaitPage(*this);
    EXPECT_FALSE(Find("pageLoading"));
    EXPECT_NEAR(View().content->mapFromItem(&View(), {}).y(), depth, 1);
    ExpectListOf(100);

    // The first call brings in page 3, the second goes to the end of the list that has grown by
    // it. The 20 entries of page 3 end the list, so there is no request for a page 4.
    ScrollToEnd();
    ScrollToEnd();
    ExpectListOf(120);
    EXPECT_THAT(PagesAsked(), ElementsAre("1", "2", "3"));
}

// Page 2 of the unfiltered list is still held when the search starts. Once released it must not
// add its entries to the results.
TEST_P(OnlinePagingTest, ASearchEmptiesTheListAtOnceAndDropsTheLatePageOfTheOldOne) {
    Open(browser);
    service.Hold();
    View().SetNormalizedPosition({0, 0});
    WaitUntil([this] { return PagesAsked().size() == 2; });

    StartSearch("119");
    EXPECT_THAT(Cells(), IsEmpty());
    EXPECT_EQ(Sign(), "cloud_download");
    service.Release();
    AwaitRequests();
    AwaitPage(*this);
    // NameOf counts from zero, so index 118 is entry 119, the one match among 120.
    EXPECT_THAT(Names(), ElementsAre(browser.NameOf(118)));
    EXPECT_EQ(Sign(), "");

    Search("no such name");
    EXPECT_EQ(Sign(), "search_off");
    // A search of blanks counts as none: it is asked for as plain "1" and brings back the full
    // list.
    Search("  ");
    ExpectListOf(50);
    EXPECT_THAT(PagesAsked(), ElementsAre("1", "2", "1/119", "1/no%20such%20name", "1"));
}

// The letter i is in the name of each kit and recording, so the search has a second page. The x
// typed later stays in the field without being searched for.
TEST_P(OnlinePagingTest, TheNextPageContinuesTheSearchOfTheListAndNotWhatIsTypedSince) {
    Open(browser);
    Search("i");
    Tap("searchField");
    Type("x");
    for (int drags = 0; drags < 100 && PagesAsked().size() < 3; ++drags)
        Drag({0, -3}, {0, 3}, 6);
    // How many drags it took depends on the threads, so the flick of the last one is stopped.
    View().SetNormalizedPosition(View().NormalizedPosition());
    AwaitPage(*this);
    EXPECT_THAT(PagesAsked(), ElementsAre("1", "1/i", "2/i"));
    ExpectListOf(100);
    EXPECT_EQ(Get<TextField>("searchField").Text(), "ix");
}

// Page 1 fails by an unreadable body, which is logged, and page 2 by status 500. Each is asked for
// again by itself, without reloading what is already there.
TEST_P(OnlinePagingTest, AFailureIsShownStandsStillAndIsTriedAgainWhereItFailed) {
    service.Script(browser.path, {200, "<html>"});
    Open(browser);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_EQ(Sign(), "cloud_off");

    service.ClearScripts();
    service.Script(browser.path + '2', {500});
    Tap("retry");
    AwaitPage(*this);
    ScrollToEnd();
    // The centre is still past the border of 40, yet moving there must not repeat the failed
    // request: "2" is listed once.
    ScrollCentreTo(42);
    AwaitPage(*this);
    EXPECT_TRUE(Find("pageFailed"));
    ExpectListOf(50);
    EXPECT_THAT(PagesAsked(), ElementsAre("1", "1", "2"));
    // Two pictures 0.3 seconds apart must be equal, so nothing may blink or move while the failure
    // is shown.
    const QImage before = Grab();
    Wait(0.3);
    EXPECT_EQ(Grab(), before);

    service.ClearScripts();
    const qreal depth = View().content->mapFromItem(&View(), {}).y();
    // While a page has failed, the search button repeats that page and ignores the typed x. Enter,
    // further down, does search for it.
    Tap("searchField");
    Type("x");
    Tap("search");
    AwaitPage(*this);
    EXPECT_FALSE(Find("pageFailed"));
    EXPECT_NEAR(View().content->mapFromItem(&View(), {}).y(), depth, 1);
    ExpectListOf(100);
    EXPECT_THAT(PagesAsked(), ElementsAre("1", "1", "2", "2"));

    Tap("searchField");
    Key(Qt::Key_Return);
    AwaitPage(*this);
    EXPECT_EQ(PagesAsked().last(), "1/x") << "Enter still starts a search";
}

// Page 1 shows 40 of its 50 entries, page 2 none and page 3 all 20, which gives 60 in the list and
// 60 logged errors. An empty page does not set off the next request by itself; moving the view
// does.
TEST_P(OnlinePagingTest, UnreadableEntriesDoNotCutOffThePagesBehindThemOnceTheViewMoves) {
    service.Sql("UPDATE presets SET preset = 'AAAA' WHERE id BETWEEN 41 AND 100");
    service.Sql("UPDATE recordings SET length = '99999999999' WHERE id BETWEEN 41 AND 100");
    Open(browser);
    ScrollToEnd();
    // Page 2 brought nothing to show, so the list seems to end where it stands.
    Wait(1);
    EXPECT_EQ(Get<OnlinePaging>().PageStatus(), OnlinePaging::Status::idle);
    AwaitRequests();
    EXPECT_THAT(PagesAsked(), ElementsAre("1", "2"));

    // With 40 entries shown the border is at 30, so a centre at 35 is close enough to the end to
    // ask for page 3.
    ScrollCentreTo(35);
    AwaitPage(*this);
    EXPECT_THAT(PagesAsked(), ElementsAre("1", "2", "3"));
    EXPECT_EQ(View().content->height(), browser.shape.ContentHeight(60));
    ScrollToEnd();
    EXPECT_EQ(Names().last(), browser.NameOf(119));
    EXPECT_THAT(log.TakeErrors(), SizeIs(60));
}

// Nothing can be shown from page 1, so page 2 is not asked for even though page 1 was full.
TEST_P(OnlinePagingTest, APageOfOnlyUnreadableEntriesEndsTheListUntilASearch) {
    service.Sql("UPDATE presets SET preset = 'AAAA'");
    service.Sql("UPDATE recordings SET length = '99999999999'");
    Open(browser);
    Wait(1);
    EXPECT_EQ(Get<OnlinePaging>().PageStatus(), OnlinePaging::Status::idle);
    EXPECT_EQ(Sign(), "search_off");
    Search("12");
    Wait(1);
    EXPECT_EQ(Get<OnlinePaging>().PageStatus(), OnlinePaging::Status::idle);
    AwaitRequests();
    EXPECT_THAT(PagesAsked(), ElementsAre("1", "1/12"));
    // Kits or recordings 12, 112 and 120.
    EXPECT_THAT(log.TakeErrors(), SizeIs(50 + 3));
}

// The answer to the search comes after the browser was left and must not fill either list. The
// next opening shows the first 50 entries without the search for 7.
TEST_P(OnlinePagingTest, LeavingDropsThePageOnItsWayAndTheNextOpeningStartsAfresh) {
    Open(browser);
    service.Hold();
    StartSearch("7");
    Back();
    EXPECT_EQ(Host().NowPanel(), State::main_menu);
    service.Release();
    AwaitRequests();
    EXPECT_TRUE(Control().activePresets.empty() && Control().onlineRecording.empty());

    Open(browser);
    ExpectListOf(50);
    Tap("back");
    EXPECT_EQ(Host().NowPanel(), State::main_menu);
}

// Errors may only be those that name the missing layout; a follow-up error from elsewhere would
// make the two lists differ.
TEST_P(OnlinePagingTest, ABrowserWhoseCellsFailToLoadSaysOnlyThatAndCanBeLeft) {
    const QString cells = GetParam() ? "OnlinePresetCardLayout" : "OnlineRecordingRowLayout";
    Templates::instance->SetSchedule({.failing = {cells}});
    Open(browser);
    const QStringList errors = log.TakeErrors();
    EXPECT_EQ(errors.filter(cells), errors);
    Back();
    EXPECT_EQ(Host().NowPanel(), State::main_menu);
}

TEST_P(OnlinePagingTest, AStrangersNameIsOneLineOfPlainText) {
    // Holds the fields of both kinds of entry, so one template serves kits and recordings.
    const QByteArray entry =
        R"({"preset":"%2","preset_name":"%1","recording_name":"%1","user_display_name":"%1"})";
    QStringList page;
    for (const QString& name : QStringList{"<h1>A</h1><img src=x>", R"(\ud83e!\udd41\ud83e\udd41\\ud83e)",
                                           QString(R"(a\n)").repeated(12),
                                           // A page of recordings has no room for a million.
                                           QString(GetParam() ? 1'000'000 : 500, 'i')})
        page.append(QString(entry).arg(name, PackedText::Pack("[]")));
    service.Script(browser.path, {200, ('[' + page.join(',') + ']').toUtf8()});
    Open(browser);

    // Half a surrogate pair becomes U+FFFD, a whole pair the drum, and an escaped backslash stays
    // text. The name with line breaks is left open here, as only its line count matters. The long
    // one is cut to 25 or 30 characters before the dashes.
    EXPECT_THAT(Names(), ElementsAre("<h1>A</h1><img src=x>", "\ufffd!\ufffd🥁\\ud83e", testing::_,
                                     QString(GetParam() ? 25 : 30, 'i') + " --"));
    for (ListCell* cell : Cells()) {
        for (Label* label : FindAll<Label>({}, cell)) {
            const auto texts = label->findChildren<QQuickItem*>();
            const auto text =
                std::ranges::find_if(texts, [](auto* item) { return item->inherits("QQuickText"); });
            ASSERT_NE(text, texts.end());
            const QQuickItem& drawn = **text;
            // With plain text the h1 and img tags are drawn as typed instead of being laid out as
            // markup.
            EXPECT_EQ(drawn.property("textFormat").toInt(), Qt::PlainText);
            EXPECT_EQ(drawn.property("lineCount").toInt(), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, OnlinePagingTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Kits" : "Recordings"; });

} // namespace
