/*
 * Writes small WAV files byte by byte and checks which frames CaptureReader takes from them, which
 * files it refuses and with what reason, and how a pool sounds when a SoundStream plays one.
 * CaptureBytes builds the bytes, Write puts them at the fixture's single path and ReadAll drains a
 * reader. As the cases share that path, each file has to be written just before it is opened.
 */
#include "platform/storage/CaptureReader.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundStream.h"
#include "platform/storage/Files.h"
#include "support/Rig.h"

#include <QtEndian>

namespace {

/// A capture's file whose header states `statedFrames`, followed by `values`.
QByteArray CaptureBytes(int channels, std::uint32_t statedFrames, const std::vector<std::int16_t>& values,
                        std::uint32_t rate = Mixer::frameRate) {
    // The pieces add up to a header of 44 bytes (4 + 4 + 8 + 20 + 4 + 4), so the values appended
    // later start at byte 44. The zeros are filled in by offset below.
    QByteArray bytes = "RIFF" + QByteArray(4, 0) + "WAVEfmt " + QByteArray(20, 0) + "data" + QByteArray(4, 0);
    // The type of the value decides how many bytes are overwritten, two or four, which is why the
    // constants below are cast.
    const auto put = [&bytes]<typename T>(int offset, T value) {
        qToLittleEndian(value, bytes.data() + offset);
    };
    const auto blockAlign = static_cast<std::uint16_t>(2 * channels);
    put(4, 36 + statedFrames * blockAlign);
    put(16, std::uint32_t(16));
    put(20, std::uint16_t(1));
    put(22, static_cast<std::uint16_t>(channels));
    put(24, rate);
    put(28, rate * blockAlign);
    put(32, blockAlign);
    put(34, std::uint16_t(16));
    // This size comes from the stated count, not from the values, so that header and content can
    // disagree. Two channels and 6 stated frames give 6 * 4 = 24 bytes.
    put(40, statedFrames * blockAlign);
    for (const std::int16_t value : values)
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

class CaptureReaderTest : public testing::Test {
protected:
    std::string Write(const QByteArray& bytes) const {
        Files::Replace(path, bytes);
        return path.toStdString();
    }
    static std::vector<std::pair<int, int>> ReadAll(CaptureReader& reader) {
        std::vector<std::pair<int, int>> frames;
        // Three frames at a time, so that longer files take several calls; a count of zero ends
        // the loop.
        std::array<CaptureReader::Frame, 3> piece{};
        for (std::size_t count; (count = reader.Read(piece)) > 0;) {
            for (std::size_t i = 0; i < count; ++i)
                frames.emplace_back(piece[i].left, piece[i].right);
        }
        return frames;
    }

    QTemporaryDir folder;
    QString path = folder.filePath("capture.wav");
};

TEST_F(CaptureReaderTest, ReadsWholeFramesOfWhatTheFileHoldsWhateverItsHeaderSays) {
    using Frames = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        QByteArray bytes;
        Frames frames;
    };
    // Thirteen values make six stereo frames and a lone 7, which must never come out as half a
    // frame.
    const std::vector<std::int16_t> stereo{1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7};
    const Case cases[] = {
        {"whole", CaptureBytes(2, 6, stereo), {{1, -1}, {2, -2}, {3, -3}, {4, -4}, {5, -5}, {6, -6}}},
        {"stating less", CaptureBytes(2, 2, stereo), {{1, -1}, {2, -2}}},
        {"cut short", CaptureBytes(2, 1000, stereo), {{1, -1}, {2, -2}, {3, -3}, {4, -4}, {5, -5}, {6, -6}}},
        {"a draft's placeholder", CaptureBytes(2, 0, {8, 9}), {{8, 9}}},
        {"mono", CaptureBytes(1, 4, {10, 20, 30, 40}), {{10, 10}, {20, 20}, {30, 30}, {40, 40}}},
    };
    for (const auto& [what, bytes, frames] : cases) {
        CaptureReader reader(Write(bytes));
        EXPECT_EQ(reader.FrameCount(), std::ssize(frames)) << what;
        EXPECT_EQ(ReadAll(reader), frames) << what;
    }
}

TEST_F(CaptureReaderTest, RefusesAFileThatIsGoneDamagedOrEmptyWithItsReason) {
    // The three-channel file holds twelve values, four whole frames, so only its channel count can
    // be at fault. The last one holds a single value, less than one stereo frame, and so counts as
    // empty.
    const std::pair<std::optional<QByteArray>, const char*> cases[] = {
        {std::nullopt, "No such file"},
        {"RIFF and then some other thing of sixty-odd bytes that is no capture at all", "is no capture"},
        {CaptureBytes(2, 4, {}).first(30), "is no capture"},
        {CaptureBytes(3, 4, std::vector<std::int16_t>(12)), "is no capture"},
        {CaptureBytes(2, 4, {1}), "is empty"},
    };
    for (const auto& [bytes, reason] : cases) {
        QFile::remove(path);
        const std::string file = bytes ? Write(*bytes) : path.toStdString();
        try {
            CaptureReader reader(file);
            ADD_FAILURE() << reason;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("Cannot play the capture " + file + ": "));
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
    EXPECT_THROW(SoundStream::Open(Write(CaptureBytes(2, 1, {1, 1}, 48000)), Mixer::frameRate),
                 std::runtime_error);
}

TEST_F(CaptureReaderTest, APoolPlaysAStreamAsItsFileHoldsItThenFallsSilent) {
    // Longer than the ring, so that the reader refills it while the mix is rendered.
    constexpr auto frameCount = static_cast<int>(SoundStream::ringFrames * 5 / 2);
    std::vector<std::int16_t> values(2 * frameCount);
    for (int i = 0; i < frameCount; ++i) {
        // The two sides have different signs and periods, so that swapped sides or a skipped
        // stretch would show. Both ramps stay within 16 bits.
        values[2 * i] = static_cast<std::int16_t>(i % 20000);
        values[2 * i + 1] = static_cast<std::int16_t>(-(i % 10000));
    }
    SoundPool pool{SoundPool::Output::manual};
    pool.Open(32);
    pool.Play(SoundStream::Open(Write(CaptureBytes(2, frameCount, values)), Mixer::frameRate), 0.5f);
    // A thousand frames longer than the stream, so that what follows its end is rendered too.
    Sound heard = Sound::Constant(static_cast<double>(frameCount + 1000) / Mixer::frameRate, 9);
    pool.Render(heard.values);
    for (int i = 0; i < frameCount; i += 997) {
        ASSERT_NEAR(heard.values[2 * i], 0.5f * values[2 * i] / 32768, 1e-6) << i;
        ASSERT_NEAR(heard.values[2 * i + 1], 0.5f * values[2 * i + 1] / 32768, 1e-6) << i;
    }
    EXPECT_EQ(heard.Slice(static_cast<double>(frameCount + 1) / Mixer::frameRate, heard.Seconds()).Peak(), 0);
}

} // namespace
