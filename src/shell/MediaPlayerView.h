/*
 * Ties the menu's metronome buttons to invokable handlers, and shows the stored settings again
 * each time the view is enabled.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

class MediaPlay;

/// The metronome's controls in the main menu.
class MediaPlayerView : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, txTempo)
    LAYOUT_FIELD(Label*, txBeat)
    LAYOUT_FIELD(Picture*, imgMetronomeVolume)
    LAYOUT_FIELD(Picture*, btPlayMetronome)
    LAYOUT_FIELD(QString, spPlay)
    LAYOUT_FIELD(QString, spPause)
    LAYOUT_FIELD(QString, spHigh)
    LAYOUT_FIELD(QString, spMedium)
    LAYOUT_FIELD(QString, spLow)

public:
    /// Shows the stored settings and whether the metronome runs.
    void SetMetronome();

    Q_INVOKABLE void BtPlayMetronomeAction();
    Q_INVOKABLE void BtTempoUpAction();
    Q_INVOKABLE void BtTempoDownAction();
    Q_INVOKABLE void BtBeatUpAction();
    Q_INVOKABLE void BtBeatDownAction();
    Q_INVOKABLE void BtMetronomeVolumeAction();

protected:
    // Settings changed while the view was off are picked up here.
    void OnEnable() override { SetMetronome(); }

private:
    // The button's effect comes in as a MediaPlay member function without arguments, so the
    // forward declaration above is enough for this header.
    void Apply(void (MediaPlay::*change)());
};
