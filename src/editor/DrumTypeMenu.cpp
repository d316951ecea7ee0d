/*
 * Scrolls the chooser to the current set, and hands a choice on to the edit canvas.
 */
#include "editor/DrumTypeMenu.h"

#include "catalogue/DrumKitList.h"
#include "editor/CanvasEdit.h"

void DrumTypeMenu::Show(int xIndex) {
    SetActive(true);
    SetCurrent(xIndex);
    const int row = xIndex / columns;
    // Counts from 0 and includes a row that is partly filled: 9 sets in 4 columns end in row 2.
    const auto lastRow = (std::ssize(DrumKitList::drumSetData) - 1) / columns;
    scrollView->SetNormalizedPosition({0, 1 - static_cast<float>(row) / static_cast<float>(lastRow)});
}

void DrumTypeMenu::SetDestroy() {
    if (OnHideFinished)
        OnHideFinished();
    Destroy();
}

void DrumTypeMenu::BtDrumTypeAction(int xIndex) {
    CanvasEdit::instance->BtDrumSetAction();
    CanvasEdit::instance->ShowDrumKitMenu(xIndex);
}
