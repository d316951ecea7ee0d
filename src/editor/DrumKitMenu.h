#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

#include <vector>

/// The palette of one drum set. Its preview samples are in the sound pool only while it is shown.
class DrumKitMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The set's position in the catalogue.
    OBSERVED_FIELD(int, index, Index, 0)
    LAYOUT_FIELD(Label*, edit_info)
    /// For a while after a full kit refused a piece, `edit_info` says so in its place.
    OBSERVED_FIELD(bool, kitFull, KitFull, false)

public:
    void Show();
    void Hide();
    void SetLanguage();

    /// Previews the set's piece at that position. Previews overlap; none is cut.
    Q_INVOKABLE void PlayAudio(int xIndex);
    Q_INVOKABLE void BtDrumSetAction();
    Q_INVOKABLE void ShowKitFull();

protected:
    void OnDestroy() override { UnloadAudioData(); }

private:
    Routine IShowKitFull();
    void LoadAudioData();
    void UnloadAudioData();

    /// A sample id for each piece.
    std::vector<int> audioIndex;
    RoutineId kitFullNotice{};
};
