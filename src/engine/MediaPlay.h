#pragma once

#include "platform/audio/SoundPool.h"
#include "platform/scene/Component.h"

/// The metronome. It runs on every screen until it is stopped. Its settings are those of GameControl,
/// and each change is saved at once.
class MediaPlay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<MediaPlay> instance;

    bool MetronomeIsPlaying() const { return clicking != RoutineId::none; }
    /// Clicks at once, and goes on in the bar where it last stopped.
    void MetronomeStart();
    void MetronomeStop();

    /// Going down from 1 leads back to the default.
    void MetronomeTempoUp() { ChangeTempo(1); }
    void MetronomeTempoDown() { ChangeTempo(-1); }
    void MetronomeBeatUp() { ChangeBeat(1); }
    void MetronomeBeatDown() { ChangeBeat(-1); }
    /// Steps from loud (0) to soft (2) to medium (1) and back to loud.
    void SetMetronomeVolume();

protected:
    void OnCreate() override;
    void OnDisable() override { MetronomeStop(); }

private:
    void LoadAudioData();
    void ChangeTempo(int step);
    void ChangeBeat(int step);
    Routine Click();
    void QueueClicks();
    void PlayBeat(double due);
    void AdvanceBar(qint64 beats);
    /// Withdraws the clicks that are not yet due, and goes back in the bar to the first of them.
    void TakeBackClicks();

    struct QueuedClick {
        int stream;
        double due;
        int beat;
    };

    int audioIndex = SoundPool::noId;
    /// The place of the next click in the bar.
    int metronomeNowBeat = 0;
    RoutineId clicking = RoutineId::none;
    /// The time of the click that is to be queued next, and the interval that led there.
    double nextClick = 0;
    double queuedInterval = 0;
    /// Handed to the sound pool ahead of their times, oldest first.
    std::vector<QueuedClick> queued;
};
