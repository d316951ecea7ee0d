#pragma once

#include "platform/ui/ScrollView.h"

/// One piece of a palette. A drag on it scrolls the palette, and adds the piece to the kit at the moment
/// when it leaves the interface. From then on the drum surface moves the piece with the finger. A full kit
/// refuses it: the drag then ends, the palette goes back to where the press found it, and `kitFull` says so.
class DrumKitMenuItem : public DragRelay {
    Q_OBJECT
    QML_ELEMENT
    /// The set's position in the catalogue, and the piece's in the set.
    LAYOUT_FIELD(int, drumSetIndex)
    LAYOUT_FIELD(int, drumKitIndex)
    LAYOUT_FIELD(ScrollView*, scrollView)

public:
    void SetIndex(int xIndex) { drumSetIndex = xIndex; }

signals:
    void kitFull();

protected:
    void componentComplete() override;

private:
    void OnPointerDown();
    void OnDragBegin() { isAdded = false; }
    void OnDrag(const PointerEvent& event);

    /// Where the palette stood at the press.
    QVector2D paletteAtPress;
    /// False only while a drag has yet to add its piece.
    bool isAdded = true;
};
