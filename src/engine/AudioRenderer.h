#pragma once

#include "platform/audio/SoundPool.h"
#include "platform/scene/Component.h"

/// Captures the final mix, which is what the player hears, and saves it as a WAV file.
///
/// Main thread only: the audio thread hands its blocks over through the sound pool's lock-free tap.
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

    bool Rendering() const { return rendering; }
    void SetRendering(bool value);

    /// Appends interleaved values; those beyond full scale saturate.
    void Write(std::span<const float> audioData);
    void Clear() { outputStream.clear(); }
    /// Moves the capture into a new file of the data folder, named by the time, and plays that once.
    Result Save();

protected:
    void OnFrame() override { DrainTap(); }

private:
    void DrainTap();
    /// Plays the written file, named without its ".wav". For all its name, it writes no other.
    Routine ConvertToMP3(QString fileName);

    bool rendering = false;
    QByteArray outputStream;
    int playedSample = SoundPool::noId;
};
