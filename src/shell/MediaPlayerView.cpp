/*
 * Shows the metronome's settings and passes button presses to MediaPlay. The buttons go through
 * Apply, which makes the change and then redraws everything from GameControl and MediaPlay, so no
 * copy of the state is kept here.
 */
#include "shell/MediaPlayerView.h"

#include "engine/MediaPlay.h"
#include "platform/core/Log.h"
#include "state/GameControl.h"

void MediaPlayerView::SetMetronome() {
    const GameControl& control = *GameControl::instance;
    txTempo->SetText(QString::number(control.MetronomeTempo()));
    txBeat->SetText(QString::number(control.MetronomeBeat()));
    const int step = control.MetronomeVolume();
    // The steps run downwards: 0 is high, 1 is medium, and any other value shows as low.
    imgMetronomeVolume->SetSprite(step == 0 ? spHigh : step == 1 ? spMedium : spLow);
    btPlayMetronome->SetSprite(MediaPlay::instance->MetronomeIsPlaying() ? spPause : spPlay);
}

void MediaPlayerView::BtPlayMetronomeAction() {
    Apply(MediaPlay::instance->MetronomeIsPlaying() ? &MediaPlay::MetronomeStop : &MediaPlay::MetronomeStart);
}

void MediaPlayerView::BtTempoUpAction() {
    Apply(&MediaPlay::MetronomeTempoUp);
}

void MediaPlayerView::BtTempoDownAction() {
    Apply(&MediaPlay::MetronomeTempoDown);
}

void MediaPlayerView::BtBeatUpAction() {
    Apply(&MediaPlay::MetronomeBeatUp);
}

void MediaPlayerView::BtBeatDownAction() {
    Apply(&MediaPlay::MetronomeBeatDown);
}

void MediaPlayerView::BtMetronomeVolumeAction() {
    Apply(&MediaPlay::SetMetronomeVolume);
}

void MediaPlayerView::Apply(void (MediaPlay::*change)()) {
    // Guarded, so that the redraw follows a failed change too and shows the values really in
    // force.
    Log::Guard([change] { (MediaPlay::instance->*change)(); });
    SetMetronome();
}
