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
    /// Whether item Index(), which the list holds, still looks as the cell drew it. A cell that cannot
    /// tell is drawn anew whenever the list's items change.
    virtual bool IsCurrent() const { return false; }

protected:
    /// Draws item Index(), which the list holds.
    virtual void Fill() = 0;
    /// Gives back what Fill borrowed, just before the cell leaves item Index().
    virtual void Vacate() {}

private:
    void SetIndex(int item);

    int index = ListWindow::noItem;
};
