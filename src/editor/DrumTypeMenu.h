#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/ScrollView.h"

/// The drum-set chooser. It hangs left of the edit bar, off screen until the bar moves aside.
class DrumTypeMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(ScrollView*, scrollView)
    /// Buttons in a row.
    LAYOUT_FIELD(int, columns)
    /// The set whose palette is open.
    OBSERVED_FIELD(int, current, Current, 0)

public:
    /// Called by SetDestroy.
    VoidDelegate OnHideFinished;

    /// Marks that set as the current one, and scrolls to it.
    void Show(int xIndex);
    void Hide() { SetActive(false); }
    void SetDestroy();
    /// Closes the chooser and opens the palette of the set at that position in the catalogue.
    Q_INVOKABLE void BtDrumTypeAction(int xIndex);
};
