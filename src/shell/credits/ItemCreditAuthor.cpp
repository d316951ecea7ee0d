/*
 * Makes one view for each cell of a CreditList's grid, places it by row and column, and grows the
 * item to fit.
 */
#include "shell/credits/ItemCreditAuthor.h"

#include "platform/scene/Templates.h"

void ButtonCreditAuthor::Show(const CreditCell& cell) {
    btAuthor->SetActive(!cell.IsHeader());
    txHeader->SetActive(cell.IsHeader());
    (cell.IsHeader() ? txHeader : txAuthor)->SetText(cell.text);
    // The row is negated, so later rows get a lower y.
    SetAnchoredPosition(Size() * QVector2D(QPoint(cell.column, -cell.row)));
}

void ItemCreditAuthor::Show(const CreditList& xCreditList) {
    for (const CreditCell& cell : xCreditList.Grid()) {
        auto* view =
            qobject_cast<ButtonCreditAuthor*>(Templates::instance->InstantiateNow({authorTemplate}, this));
        if (!view)
            return;
        view->Show(cell);
        // Rows never decrease in Grid's order, so the last cell leaves the full height.
        setHeight(view->height() * (cell.row + 1));
    }
}
