#pragma once

#include "platform/audio/SoundPool.h"
#include "platform/scene/Component.h"

/// Sounds the pieces. It opens the sound pool on its first frame and keeps each sample for the whole run.
///
/// A sample is known by its packaged path alone, so pieces of one id share it and fade each other.
class DrumKitAudioSourceManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<DrumKitAudioSourceManager> instance;
    static constexpr int streamCount = 32;
    static constexpr float lowestPitch = -0.95f;

    void LoadAudioData(const QString& xAudioPath);
    /// The sample stays loaded: another piece may share it, and a load would delay the next one.
    static void UnloadAudioData(const QString& /*xAudioPath*/) {}
    /// In seconds, at rate 1; 0 for a sample that is not loaded.
    float AudioLength(const QString& xAudioPath) const;
    /// The rate at which a piece of that pitch plays: an octave down at the knob's low end, none at its
    /// middle and an octave up at its high end.
    static float PitchRate(float xPitch);

    /// Plays at once, or when due (see SoundPool::Play), and allocates nothing. The sample's earlier
    /// play fades out from then on if it still sounds. `xDrumKitId` is the piece's sound key; the three
    /// values are held to the mixer's ranges.
    void PlayDrumKit(int xDrumKitId, const QString& xAudioPath, float xVolume, float xPitch, float xPan,
                     double due = SoundPool::atOnce);
    /// Stops the samples that this piece was the last to play.
    void MuteDrumKit(int xDrumKitId, double due = SoundPool::atOnce);
    /// Withdraws the plays and stops that are due later than now, as a replay does that stops or moves.
    void TakeBackQueued();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { SoundPool::instance->Open(streamCount); }
    void OnStep() override;

private:
    void Queued(int stream, double due);

    struct LoadedAudio {
        int audioIndex = SoundPool::noId;
        float audioLength = 0;
        // Of its last play: when it ends, who struck it, and its stream.
        double audioEnd = 0;
        int audioDrumKit = -1;
        int audioID = SoundPool::noId;
    };

    struct FadingAudio {
        /// The fade begins with the play that takes the sample's place.
        double from;
        int audioID;
        float leftVol;
        float rightVol;
        float leftDecay;
        float rightDecay;
    };

    std::unordered_map<QString, LoadedAudio> loaded;
    std::vector<FadingAudio> activeFaders;
    /// The streams of plays and stops that were due later than the time they were given.
    std::vector<std::pair<int, double>> queued;
    std::size_t pitchRangeIndex = 0;
    std::size_t volumeRangeIndex = 0;
};
