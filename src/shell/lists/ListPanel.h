#pragma once

#include "platform/ui/ScrollView.h"
#include "shell/Panel.h"
#include "shell/lists/ListCell.h"

#include <vector>

/// A panel that scrolls through any number of items on fifteen recycled cells. ListFrameLayout draws it.
///
/// A list calls MakeCells when it is created, and ShowFromTop whenever its items have changed.
class ListPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    LAYOUT_FIELD(ScrollView*, scrollRect)
    OBSERVED_FIELD(bool, empty, Empty, false)

protected:
    explicit ListPanel(ListShape shape);

    /// Makes the cells from a layout whose root is a T, and returns them for wiring.
    template <typename T>
    std::vector<T*> MakeCells(const QString& layout) {
        std::vector<T*> made;
        for (ListCell*& cell : cells) {
            cell = MakeCell(layout, T::staticMetaObject);
            made.push_back(static_cast<T*>(cell));
        }
        connect(scrollRect, &ScrollView::valueChanged, this, &ListPanel::OnScrollChange);
        return made;
    }

    /// Scrolls to the top and draws the cells anew, at once. A cell whose item is still what it drew is
    /// left as it is, and one whose item has moved by one place, as those below a removed item do, follows
    /// it, so that reading the list again after a small change redraws little.
    void ShowFromTop();
    /// Makes room for the items that were appended. The view and the cells that are drawn stay as they are.
    void ShowAppended();

    /// Asked anew each time, so that no cell is given an item that the list has lost.
    virtual int ItemCount() const = 0;
    /// The cells have followed a scroll; so many items lie above the middle of the view.
    virtual void OnScrolled(float /*itemsAboveCentre*/) {}

    void OnFrame() override;

private:
    ListCell* MakeCell(const QString& layout, const QMetaObject& type);
    void OnScrollChange() { window.NoteScroll(); }
    float ItemsAboveCentre() const;
    void Assign(ListCell* cell, int item) const;

    ListShape shape;
    std::array<ListCell*, ListWindow::indexLength> cells{};
    ListWindow window;
};
