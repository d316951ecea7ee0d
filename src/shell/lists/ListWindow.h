#pragma once

#include <QVector2D>

#include <array>
#include <functional>
#include <limits>

/// How a list lays out its items, in canvas units. Its content grows by boxes of three items.
struct ListShape {
    int columns;
    float columnWidth;
    float boxHeight;

    float RowHeight() const { return boxHeight * static_cast<float>(columns) / 3; }
    /// Of the item's top left corner, y-up from the top left of the content.
    QVector2D PositionOf(int item) const;
    float ContentHeight(int itemCount) const;
    /// How many items lie above that depth of the content, with the fraction.
    float ItemsAbove(float depth) const { return depth / boxHeight * 3; }
};

inline constexpr ListShape cardGrid{.columns = 3, .columnWidth = 760, .boxHeight = 440};
inline constexpr ListShape rowList{.columns = 1, .columnWidth = 0, .boxHeight = 435};

/// Shares fifteen cells among the items of a list of any length: they go to the items around the middle
/// of the view, which covers a view that is up to ten items long (1466 units of cards).
///
/// No item is ever on two cells, and a cell is left alone while its item stays in the window.
class ListWindow {
public:
    static constexpr int indexLength = 15;
    /// In place of an item: the cell hides.
    static constexpr int noItem = -1;
    /// Scrolling moves the window at most once in so many seconds.
    static constexpr double spacing = 0.1;

    using Assign = std::function<void(int cell, int item)>;

    /// All cells start hidden; `assign` hears of every change.
    explicit ListWindow(Assign assign);

    /// The view has moved. The move is kept until it is due, however soon it came after the last.
    void NoteScroll() { scrolled = true; }
    bool IsMoveDue(double now) const;

    /// Puts the window around `centre`, counted in items, or as near to it as the list reaches.
    void MoveTo(float centre, int itemCount, double now);
    /// Hides every cell, for a list whose items have changed.
    void Clear();
    /// The cells stand at these items now, which the list has arranged itself, item i on cell
    /// i % indexLength.
    void Arranged(const std::array<int, indexLength>& items) { arrLastIndex = items; }

private:
    void SetData(int cell, int item);

    Assign assign;
    /// The item of each cell.
    std::array<int, indexLength> arrLastIndex{};
    double lastTimeScrollChange = -std::numeric_limits<double>::infinity();
    bool scrolled = false;
};
