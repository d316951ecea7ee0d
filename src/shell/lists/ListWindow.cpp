#include "shell/lists/ListWindow.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

/// Frame lengths add up with rounding, which must not put a move off by a frame.
constexpr double tolerance = 1e-6;

} // namespace

QVector2D ListShape::PositionOf(int item) const {
    const int row = item / columns;
    return {columnWidth * static_cast<float>(item % columns), -RowHeight() * static_cast<float>(row)};
}

float ListShape::ContentHeight(int itemCount) const {
    const int boxes = (itemCount + 2) / 3;
    return boxHeight * static_cast<float>(boxes);
}

ListWindow::ListWindow(Assign assign) : assign(std::move(assign)) {
    arrLastIndex.fill(noItem);
}

bool ListWindow::IsMoveDue(double now) const {
    return scrolled && now - lastTimeScrollChange + tolerance >= spacing;
}

void ListWindow::MoveTo(float centre, int itemCount, double now) {
    scrolled = false;
    lastTimeScrollChange = now;

    constexpr int reach = indexLength / 2;
    const int middle = centre > 0 ? static_cast<int>(std::min<double>(centre, itemCount)) : 0;
    const int first = std::clamp(middle - reach, 0, std::max(0, itemCount - indexLength));

    std::array<int, indexLength> arrNowIndex{};
    std::iota(arrNowIndex.begin(), arrNowIndex.end(), first);
    // What a cell loads arrives in the order of asking, so the middle of the view asks first.
    std::ranges::sort(arrNowIndex, {},
                      [middle](int item) { return std::pair(std::abs(item - middle), item); });
    // Any fifteen items in a row fall on fifteen different cells.
    for (const int item : arrNowIndex)
        SetData(item % indexLength, item < itemCount ? item : noItem);
}

void ListWindow::Clear() {
    for (int cell = 0; cell < indexLength; ++cell)
        SetData(cell, noItem);
}

void ListWindow::SetData(int cell, int item) {
    if (std::exchange(arrLastIndex[cell], item) != item)
        assign(cell, item);
}
