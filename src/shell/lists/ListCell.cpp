/*
 * Moves a cell between items so that Vacate runs before the index changes.
 */
#include "shell/lists/ListCell.h"

void ListCell::Show(int item) {
    SetIndex(item);
    Fill();
    SetActive(true);
}

void ListCell::Hide() {
    SetIndex(ListWindow::noItem);
    SetActive(false);
}

void ListCell::SetIndex(int item) {
    if (index != ListWindow::noItem)
        Vacate();
    index = item;
}
