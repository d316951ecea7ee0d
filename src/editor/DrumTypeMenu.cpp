#include "editor/DrumTypeMenu.h"

#include "editor/CanvasEdit.h"

void DrumTypeMenu::BtDrumTypeAction(int xIndex) {
    CanvasEdit::instance->BtDrumSetAction();
    CanvasEdit::instance->ShowDrumKitMenu(xIndex);
}
