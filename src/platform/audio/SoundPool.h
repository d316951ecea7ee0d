#pragma once

#include "platform/audio/AudioDevice.h"

#include <QString>

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class Sample;
class SoundStream;

/// Plays loaded samples at once, many at a time. Main thread only.
///
/// Sample ids and stream ids start at 1 and are never reused; an id that names nothing (any more) is
/// ignored wherever it is passed.
class SoundPool {
public:
    /// Who pulls the mix: the sound card, or the caller through Render.
    enum class Output { device, manual };
    /// Whether a path is a packaged one or that of any file.
    enum class Origin { packaged, file };

    static inline SoundPool* instance = nullptr;
    static constexpr int noId = -1;
    static constexpr float sameAsLeft = -1;
    /// For a sound that begins with the next frame that the output mixes.
    static constexpr double atOnce = -std::numeric_limits<double>::infinity();

    explicit SoundPool(Output output);
    ~SoundPool();
    Q_DISABLE_COPY_MOVE(SoundPool)

    /// Starts the output, once. Without a sound card it logs one line, and the pool stays silent until
    /// one comes.
    void Open(int streamCount);
    /// Whether what plays is heard now. The output may come and go at any time.
    bool HasOutput() const;

    /// Gives noId and logs one line for a missing or damaged file.
    int Load(const QString& path, Origin origin = Origin::packaged);
    /// The same for a sample that was read elsewhere, such as on the pool thread.
    int Add(std::unique_ptr<Sample> sample);
    /// Streams of the sample that still sound fade out.
    void Unload(int sampleId);
    /// In seconds; 0 for noId and a sample that is no longer loaded.
    float Length(int sampleId) const;
    int LoadedCount() const { return static_cast<int>(samples.size()); }

    /// Allocates nothing. Levels lie in 0 to 1, the rate in 0.04 to 2.1; `loop` counts repeats, -1 for
    /// ever. When all streams are taken, a silent one gives way, else the oldest of the lowest priority.
    ///
    /// A sound due at a time of the game clock is heard Latency() after it, to the frame: so sounds
    /// keep their spacing however the frames and the output's buffers fall. One due before the output
    /// reaches it begins at once.
    int Play(int sampleId, float left = 1, float right = sameAsLeft, int priority = 1, int loop = 0,
             float rate = 1, double due = atOnce);
    /// Plays a sound that is read from its file as it plays, in place of the one before; it takes no
    /// stream of the samples' and none of theirs takes it.
    int Play(std::unique_ptr<SoundStream> stream, float left = 1, float right = sameAsLeft);
    void SetVolume(int streamId, float left, float right = sameAsLeft);
    /// Stops a stream of a sample or one that is read from its file.
    void Stop(int streamId, double due = atOnce);
    /// Withdraws a play or a stop that is not yet due; a sound that has begun goes on.
    void TakeBack(int streamId);
    /// Ahead of what the output plays, one of the buffers that it takes (which need not be the size it
    /// was asked for), so that a sound due now is not yet late.
    double Latency() const;

    /// While the tap is open the final mix is queued for DrainTap, which must follow within seconds.
    void SetTapOpen(bool open);
    /// Hands over the queued mix in blocks of interleaved stereo, oldest first.
    void DrainTap(const std::function<void(std::span<const float>)>& take);

    /// With manual output: fills `output` with the next interleaved stereo frames.
    void Render(std::span<float> output);

private:
    void FreeUnusedSamples();
    std::int64_t FrameAt(double due) const;

    Output output;
    std::unordered_map<int, std::unique_ptr<Sample>> samples;
    /// Unloaded, but perhaps still being read by the audio thread.
    std::vector<std::unique_ptr<Sample>> retired;
    /// Played from its file, until the mixer has let go of it; the last is the one that sounds.
    std::vector<std::pair<int, std::unique_ptr<SoundStream>>> streamed;
    /// Null while nothing would pull from it.
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<AudioDevice> device;
    bool opened = false;
    int lastSampleId = 0;
    int lastStreamId = 0;
};
