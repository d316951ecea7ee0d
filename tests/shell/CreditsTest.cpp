/*
 * Checks how credits are grouped into a grid, and that the credits panel names the authors in the
 * sources table. The first test needs no app; the second opens the panel from the settings.
 */
#include "shell/credits/CreditList.h"
#include "support/ShellRig.h"

#include <QFile>

namespace {

using CreditsTest = ShellTest;

TEST(CreditList, GroupsByTypeAndNamesAnAuthorOnceUnderEach) {
    // Ann's second drum recording, a3, adds no cell, but she appears again under Bells. Drums has
    // three authors, so Cy moves on to (1, 1) after Ann at (0, 1) and Bo at (0, 2).
    const CreditList list{{
        {"a1", "Drums", "Ann"},
        {"a2", "Bells", "Ann"},
        {"b", "Drums", "Bo"},
        {"a3", "Drums", "Ann"},
        {"c", "Drums", "Cy"},
        {"d", "Bells", "Di"},
        {"e", "Gongs", "Ed"},
    }};
    const std::vector<CreditCell> grid{
        {"Drums", "", 0, 0}, {"Ann", "a1", 0, 1}, {"Bo", "b", 0, 2},   {"Cy", "c", 1, 1}, {"Bells", "", 2, 0},
        {"Ann", "a2", 2, 1}, {"Di", "d", 2, 2},   {"Gongs", "", 3, 0}, {"Ed", "e", 3, 1},
    };
    EXPECT_EQ(list.Grid(), grid);
}

TEST_F(CreditsTest, NameEveryAuthorOfTheRecordingsAndLeadBackToTheSettings) {
    Launch();
    OpenSettings();
    Tap("settingsCredits");
    QStringList shown;
    for (const Label* label : FindAll<Label>("creditAuthor"))
        shown.append(label->Text());

    QFile sources(TestFile("../assets/sources.tsv"));
    ASSERT_TRUE(sources.open(QFile::ReadOnly));
    // The heading row gives the column, so the test does not depend on the order of the columns.
    const qsizetype column = sources.readLine().split('\t').indexOf("author");
    while (!sources.atEnd()) {
        // One field may hold several authors, parted by a comma and a space, and each must be
        // shown by itself.
        for (const QString& author : QString(sources.readLine()).split('\t').at(column).split(", "))
            EXPECT_THAT(shown, testing::Contains(author));
    }

    Tap("back");
    EXPECT_EQ(Host().NowPanel(), State::game_settings);
}

} // namespace
