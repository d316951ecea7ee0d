#pragma once

#include "platform/audio/SoundPool.h"
#include "platform/scene/Component.h"
#include "platform/storage/CaptureWriter.h"

/// Captures the final mix, which is what the player hears, and saves it as a WAV file.
///
/// Main thread only: the audio thread hands its blocks over through the sound pool's lock-free tap,
/// and a writer thread streams them into a draft file of the data folder while the capture runs, so
/// that memory stays flat however long it lasts. A save completes the draft and names it.
class AudioRenderer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Status { UNKNOWN, SUCCESS, FAIL, ASYNC };

    struct Result {
        Status State = Status::UNKNOWN;
        QString Message = {};
    };

    static constexpr int HEADER_SIZE = 44;
    static constexpr int BITS_PER_SAMPLE = 16;
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int channels = 2;
    static constexpr int blockAlign = channels * BITS_PER_SAMPLE / 8;
    /// The header's sizes have 32 bits, and the whole file stays within 4 GiB.
    static constexpr qint64 mostDataBytes = (qint64(1) << 32) - HEADER_SIZE;

    /// Where a capture grows until it is saved. What a killed run left there is saved at the next start.
    static QString DraftPath();

    bool Rendering() const { return rendering; }
    void SetRendering(bool value);

    /// Appends interleaved values; those beyond full scale saturate. Once the capture holds as much
    /// as a file can, the rest is left out and `filled` is raised.
    void Write(std::span<const float> audioData);
    /// Drops the capture and its draft.
    void Clear();
    /// Hands the capture over to be completed under a name of the time: ASYNC, and `saved` follows;
    /// FAIL when there is nothing to save. A capture whose save failed is kept, and may be saved again.
    Result Save();
    bool IsSaving() const;
    /// The capture's bytes in memory, not yet on disk.
    qint64 HeldBytes() const;
    /// All of the capture's bytes of sound, which grow at the pace of the mix.
    qint64 CapturedBytes() const { return capturedBytes; }
    /// Some of the capture is in memory only, since the draft cannot take it: an end of the app now
    /// would lose it.
    bool HoldsUnwritten() const;
    /// Ends a capture that runs and hands all it holds to the draft, which the next start saves.
    void Shelve();
    /// After Shelve: the writer has written out what the disk let it.
    bool HasWrittenAllItCan() const;
    /// From the moment that the saved file begins to play, to a second after its end.
    bool IsPlayingBack() const { return playedStream != SoundPool::noId; }

    /// Lowered by tests, which cannot fill 4 GiB.
    qint64 dataLimit = mostDataBytes;
    /// What a capture may hold in memory while its draft takes nothing; then it stops. Lowered by tests.
    qint64 heldLimit = qint64(64) << 20;

signals:
    /// Also raised, once, when the draft first refuses a capture that runs: its save would fail too.
    void saved(bool success);
    /// The capture can take no more, and stops.
    void filled();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void DrainTap();
    void HandOver();
    Routine AwaitSave();
    /// Plays the written file, named without its ".wav". For all its name, it writes no other.
    Routine ConvertToMP3(QString fileName);

    bool rendering = false;
    /// The newest captured bytes, which go to the writer in chunks.
    QByteArray outputStream;
    qint64 capturedBytes = 0;
    bool full = false;
    std::unique_ptr<CaptureWriter> writer;
    /// The draft's refusal has been said, and is not said again until a write or a save goes through.
    bool refusalTold = false;
    bool saving = false;
    RoutineId savingRoutine = RoutineId::none;
    RoutineId playback = RoutineId::none;
    int playedStream = SoundPool::noId;
};
