#pragma once

#include "platform/scene/Node.h"
#include "shell/lists/ListWindow.h"

/// One of the recycled cards or rows of a ListPanel, which places it.
class ListCell : public Node {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")

public:
    /// Shows that item in place of the one before.
    void Show(int item);
    void Hide();

    /// The item that the cell shows; -1 while it is hidden.
    int Index() const { return index; }
    /// Whether `item`, which the list holds, looks as the cell drew item Index(). A cell that cannot tell
    /// is drawn anew whenever the list's items change.
    virtual bool Shows(int /*item*/) const { return false; }
    /// Takes over `item`, which Shows, as it is: the list only places the cell anew.
    void Follow(int item) { index = item; }

protected:
    /// Draws item Index(), which the list holds.
    virtual void Fill() = 0;
    /// Gives back what Fill borrowed, just before the cell leaves item Index().
    virtual void Vacate() {}

private:
    void SetIndex(int item);

    int index = ListWindow::noItem;
};
