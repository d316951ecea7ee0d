/*
 * Checks the window that maps a long list onto a fixed set of cells and draws a cell through a
 * callback. The fixture plays the part of the cells: it records which item each one shows and
 * counts the draws. The tests cover scrolling, changing list lengths and the delay between moves.
 */
#include "shell/lists/ListWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

class ListWindowTest : public testing::Test {
protected:
    ListWindowTest() { cells.fill(ListWindow::noItem); }

    int CellsShowing(int item) const { return static_cast<int>(std::ranges::count(cells, item)); }

    std::array<int, ListWindow::indexLength> cells{};
    int draws = 0;
    // An item must leave its old cell before it is drawn on another, and this callback checks that
    // at every draw.
    ListWindow window{[this](int cell, int item) {
        // Previews are owned by item, so even a moment on two cells would lose a miniature.
        EXPECT_TRUE(item == ListWindow::noItem || CellsShowing(item) == 0) << item;
        cells.at(cell) = item;
        ++draws;
    }};
};

TEST_F(ListWindowTest, CoversTheViewWhereverItStandsAndWhateverTheListBecomes) {
    // A fixed seed gives the same positions on each run.
    std::mt19937 random(1);
    for (const auto& [shape, view] : {std::pair(cardGrid, 1460.0f), std::pair(rowList, 1144.0f)}) {
        for (const int count : {1000, 0, 1, 10, 15, 16, 2}) {
            const float range = std::max(0.0f, shape.ContentHeight(count) - view);
            for (int move = 0; move < 300; ++move) {
                // The range goes one view height past both ends, to cover a list pulled beyond its
                // edge.
                const float top = std::uniform_real_distribution(-view, range + view)(random);
                window.MoveTo(shape.ItemsAbove(top + view / 2), count, 0);
                for (int item = 0; item < count; ++item) {
                    const float depth = -shape.PositionOf(item).y();
                    // Positions run downwards as negative y. An item counts as visible as soon as
                    // part of its row lies within the view.
                    if (depth + shape.RowHeight() > top && depth < top + view) {
                        ASSERT_EQ(CellsShowing(item), 1) << item << " of " << count << " at " << top;
                    }
                }
                // After a list shrinks, no cell may keep an item past its new end.
                ASSERT_THAT(cells, testing::Each(testing::Lt(count)));
            }
        }
    }
}

TEST_F(ListWindowTest, DrawsOnlyTheItemsThatEnter) {
    window.MoveTo(50, 100, 0);
    draws = 0;
    window.MoveTo(53, 100, 0);
    window.MoveTo(53.9f, 150, 0);
    // Moving from 50 to 53 brings in three items. Going on to 53.9 and lengthening the list to 150
    // draws nothing more.
    EXPECT_EQ(draws, 3);

    window.Clear();
    window.MoveTo(NAN, 100, 0);
    // Clear draws each cell once as empty, and the move after it fills each once. A position that
    // is not a number counts as the top, so item 0 is shown.
    EXPECT_EQ(draws, 3 + 2 * ListWindow::indexLength);
    EXPECT_EQ(CellsShowing(0), 1);
}

TEST_F(ListWindowTest, AScrollThatComesTooSoonIsKeptUntilItIsDue) {
    window.MoveTo(0, 100, 10);
    // Time alone makes no move due, however long it is; a scroll must have been noted.
    EXPECT_FALSE(window.IsMoveDue(99));
    window.NoteScroll();
    EXPECT_FALSE(window.IsMoveDue(10.09));
    EXPECT_TRUE(window.IsMoveDue(10.1));
}

} // namespace
