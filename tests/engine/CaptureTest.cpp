/*
 * Drives the capture button, the failure notice and the audio renderer in a launched rig, and
 * checks the WAV files that end up in the data folder. While a capture runs, the sound streams
 * into a draft file; a save leaves a named capture, which is then loaded into the sound pool and
 * played once. Names come from the virtual clock that the fixture sets, so tests can expect them
 * exactly. Saving runs beside the frames, so a test has to wait for it before it reads the folder.
 * Later tests make the disk refuse, lower the size limits or plant a draft before a start.
 */
#include "engine/SoundRecord.h"
#include "platform/audio/Mixer.h"
#include "platform/storage/Files.h"
#include "state/StaticData.h"
#include "support/Play.h"

#include <QDir>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Capture : public RigTest {
protected:
    void SetUp() override {
        LaunchToPlay(*this);
        // Captures are named by year, day, month, hour and minute, so this instant gives
        // 202620120605.wav. Two saves within the same minute therefore want the same name.
        WallClock::SetVirtual({{2026, 12, 20}, {6, 5}, Qt::UTC});
    }

    // Sorted by name, which is QDir's default. A draft is not listed, and the full disk test
    // relies on that when it expects no captures.
    QStringList CaptureFiles() const { return QDir(DataFolder()).entryList({"*.wav"}); }
    static AudioRenderer& Renderer() { return *SoundRecord::instance->audioRenderer; }
    void AwaitSave() {
        WaitUntil([] { return !Renderer().IsSaving(); });
    }

    /// The button shows only while touches do not reach the kit.
    void PressButton() {
        DrumManager::instance->SetModeOther();
        SoundRecord::instance->SetButtonShown(true);
        TapAt(PointOf(Get("btCapture")));
        SoundRecord::instance->SetButtonShown(false);
        DrumManager::instance->SetModePlay();
    }
};

TEST_F(Capture, HoldsWhatWasHeardAndPlaysItBackOnce) {
    PressButton();
    EXPECT_NE(Find("captureFrame"), nullptr);
    // The timer lies over the play surface but has to let touches through to the kit, so its
    // position may not count as UI.
    const QVector2D underTimer = PointOf(Get("captureTime"));
    EXPECT_FALSE(
        Input::instance->IsPointerOverUI(StaticData::WorldToScreenPoint(underTimer.x(), underTimer.y())));
    Press(0, LivePiece("pop:tom_h").Position());
    const Sound heard = Listen(1.25);
    Release(0);
    EXPECT_EQ(Get<Label>("captureTime").Text(), "00:01.2");
    // Silences the tail of the drum, so that what is listened to further down is the playback
    // alone.
    LivePiece("pop:tom_h").MuteSound();
    // The pool's baseline: the count rises above it once the saved capture is loaded and has to
    // return to it when the playback is over.
    const int samplesLoaded = SoundPool::instance->LoadedCount();
    // The capture streams into its draft as it runs, and the frames that this takes are captured too.
    int framesWaited = -1;
    // The first check raises the count from -1 to 0, so it counts only the frames after that
    // check. More than 128 KiB on disk with less than 100 KiB held shows that sound leaves memory
    // during the capture, not just at its end.
    WaitUntil([&framesWaited] {
        ++framesWaited;
        return QFileInfo(AudioRenderer::DraftPath()).size() > 128 * 1024 &&
               Renderer().HeldBytes() < 100 * 1024;
    });
    PressButton();
    EXPECT_EQ(Find("captureFrame"), nullptr);
    // The file is written on the writer's thread and read on the pool thread, so that it plays some
    // frames later.
    const Sound played =
        ListenFrom([samplesLoaded] { return SoundPool::instance->LoadedCount() > samplesLoaded; }, 1);
    EXPECT_GT(played.Slice(0.02, 1).Likeness(heard.Slice(0.02, 1)), 0.99);

    ASSERT_THAT(CaptureFiles(), ElementsAre("202620120605.wav"));
    const Sound saved = Sound::Read(DataFolder() + "/202620120605.wav");
    // The frames spent waiting for the draft were captured as well, so they add to the 1.25 s that
    // were listened to.
    EXPECT_NEAR(saved.Seconds(), 1.25 + framesWaited * frameSeconds, 2 * frameSeconds);
    EXPECT_GT(saved.Likeness(heard), 0.999);
    // Its playback lasts a second longer than the file.
    Wait(saved.Seconds() + 0.1);
    EXPECT_EQ(SoundPool::instance->LoadedCount(), samplesLoaded);
}

TEST_F(Capture, WritesAPlainWavThatSaturatesAndNeverReplacesAnEarlierOne) {
    AudioRenderer& renderer = *SoundRecord::instance->audioRenderer;
    // With nothing written, Save answers at once with FAIL and a message. With data it answers
    // ASYNC, and the file is there only after the wait.
    const AudioRenderer::Result empty = renderer.Save();
    EXPECT_EQ(empty.State, AudioRenderer::Status::FAIL);
    EXPECT_EQ(empty.Message, "There is no audio data to save!");

    // In 16 bits, 1 and 1.5 both become 32767, -1 becomes -32767, -1e30 stops at -32768, NaN
    // becomes silence and 0.5 becomes 16383, since 16383.5 loses its fraction.
    renderer.Write(std::array{1.0f, -1.0f, 1.5f, -1e30f, NAN, 0.5f});
    EXPECT_EQ(renderer.Save().State, AudioRenderer::Status::ASYNC);
    AwaitSave();
    renderer.Write(std::array{0.0f, 0.0f});
    renderer.Save();
    AwaitSave();

    // The clock still reads the same minute, so the second save finds its name taken and gets the
    // suffix. It is listed first because '-' sorts before '.'.
    ASSERT_THAT(CaptureFiles(), ElementsAre("202620120605-2.wav", "202620120605.wav"));
    // Six samples of two bytes give a data size of 12, and the RIFF size is 36 more, 48.
    EXPECT_EQ(Files::Read(DataFolder() + "/202620120605.wav"),
              "RIFF" + QByteArray::fromHex("30000000") + "WAVEfmt " +
                  QByteArray::fromHex("10000000 0100 0200 44ac0000 10b10200 0400 1000") + "data" +
                  QByteArray::fromHex("0c000000 ff7f 0180 ff7f 0080 0000 ff3f"));
    EXPECT_EQ(Files::Read(DataFolder() + "/202620120605-2.wav").size(), 48);
}

/// Makes the data folder refuse the capture while it lives.
class Fault {
public:
    enum class Kind { fullDisk, readOnlyFolder, nothingCanBeMade };

    Fault(Kind kind, const QString& folder) : kind(kind), folder(folder) {
        switch (kind) {
        case Kind::fullDisk:
            getrlimit(RLIMIT_FSIZE, &usual);
            // A write past the size limit raises SIGXFSZ, which ends the process by default.
            // Ignored, it lets the write fail with "File too large" instead, so this has to come
            // before the limit drops.
            usualHandler = std::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit is lowered, because an unprivileged process cannot raise a hard
            // limit again. It applies to every file that the process writes, not just to the
            // capture.
            setrlimit(RLIMIT_FSIZE, std::array{rlimit{1000, usual.rlim_max}}.data());
            break;
        case Kind::readOnlyFolder:
            // Without write permission on the folder no entry can be created, renamed or removed
            // in it, though its files can still be read.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            break;
        case Kind::nothingCanBeMade:
            // A folder that occupies the draft's path keeps a file from being opened there.
            QDir().mkpath(AudioRenderer::DraftPath());
            break;
        }
    }
    ~Fault() {
        switch (kind) {
        case Kind::fullDisk:
            // Undone in reverse: the handler comes back only when the low limit can no longer
            // raise the signal.
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, usualHandler);
            // The limit may have struck a console that is redirected into a file.
            std::clearerr(stderr);
            break;
        case Kind::readOnlyFolder:
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            break;
        case Kind::nothingCanBeMade:
            QDir(AudioRenderer::DraftPath()).removeRecursively();
            break;
        }
    }
    Q_DISABLE_COPY_MOVE(Fault)

private:
    Kind kind;
    QString folder;
    // Filled in and read back only for fullDisk.
    rlimit usual{};
    void (*usualHandler)(int) = nullptr;
};

TEST_F(Capture, AFailedSaveKeepsTheCaptureSaysSoAndTheButtonOrTheNoticeSavesItAgain) {
    std::vector kinds{Fault::Kind::fullDisk, Fault::Kind::nothingCanBeMade};
    // Permissions do not stop root.
    if (geteuid() != 0)
        kinds.push_back(Fault::Kind::readOnlyFolder);
    for (const Fault::Kind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Captures of earlier rounds stay in the folder, so each round looks for exactly one more
        // than it found.
        const QStringList before = CaptureFiles();
        Sound heard;
        {
            const Fault fault(kind, DataFolder());
            PressButton();
            Press(0, LivePiece("pop:tom_h").Position());
            heard = Listen(1.25);
            Release(0);
            LivePiece("pop:tom_h").MuteSound();
            PressButton();
            AwaitSave();
            EXPECT_TRUE(SoundRecord::instance->SaveFailed());
            EXPECT_EQ(Get<Label>("captureSaveFailed").Text(),
                      "The sound could not be saved. Tap to save it again.");
            EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
            EXPECT_EQ(CaptureFiles(), before);
            // Pressed again while the fault lasts, it fails again and loses nothing.
            PressButton();
            AwaitSave();
            EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
            // The press went to the save that had failed and did not begin a new capture.
            EXPECT_FALSE(SoundRecord::instance->IsRecording());
        }
        // The notice saves again as well, as its text says.
        TapAt(PointOf(Get("captureSaveFailed")));
        AwaitSave();
        EXPECT_FALSE(SoundRecord::instance->SaveFailed());
        EXPECT_EQ(Find("captureSaveFailed"), nullptr);
        const QStringList after = CaptureFiles();
        // One name more than before means that at least one is new, so the search below cannot
        // give the end iterator, which must not be dereferenced.
        ASSERT_EQ(after.size(), before.size() + 1);
        const QString saved =
            *std::ranges::find_if(after, [&](const QString& name) { return !before.contains(name); });
        EXPECT_GT(Sound::Read(DataFolder() + '/' + saved).Likeness(heard), 0.999);
        EXPECT_FALSE(QFile::exists(AudioRenderer::DraftPath()));
        // Past its playback, which the next capture would hear.
        Wait(3);
    }
}

// A refused write raises the notice but does not end the capture, which goes on in memory until
// heldLimit stops it.
TEST_F(Capture, AFullDiskIsToldWhileTheCaptureRunsWhichStopsItselfHoldingABoundedAmount) {
    const QString refusal = "Cannot write " + AudioRenderer::DraftPath() + ": File too large";
    qint64 held = 0;
    {
        const Fault fault(Fault::Kind::fullDisk, DataFolder());
        PressButton();
        WaitUntil([] { return SoundRecord::instance->SaveFailed(); });
        EXPECT_TRUE(SoundRecord::instance->IsRecording());
        EXPECT_NE(Find("captureFrame"), nullptr);
        EXPECT_EQ(Get<Label>("captureSaveFailed").Text(),
                  "The sound could not be saved. Tap to save it again.");
        // Lowered only now, so that a writer that lags behind cannot reach it before the disk refuses.
        const qint64 limit = Renderer().HeldBytes() + 256 * 1024;
        Renderer().heldLimit = limit;
        WaitUntil([] { return !SoundRecord::instance->IsRecording(); });
        AwaitSave();
        EXPECT_TRUE(SoundRecord::instance->SaveFailed());
        // Read before the notice is tapped, as a successful save empties what is held.
        held = Renderer().HeldBytes();
        EXPECT_LE(held, limit);
        EXPECT_GT(held, limit - 4096);
        // Said once while it ran, however often the writer tried, and once by the save that stopped it.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(refusal, refusal));
        EXPECT_THAT(CaptureFiles(), IsEmpty());
    }
    // Once there is room, the user saves all that it held.
    TapAt(PointOf(Get("captureSaveFailed")));
    AwaitSave();
    ASSERT_THAT(CaptureFiles(), ElementsAre("202620120605.wav"));
    // Beside what the draft took before the disk was full.
    EXPECT_EQ(QFileInfo(DataFolder() + "/202620120605.wav").size(), 1000 + held);
    EXPECT_EQ(Renderer().HeldBytes(), 0);
}

TEST_F(Capture, ACaptureAsLargeAsAFileCanHoldSavesItselfAndStops) {
    // Two seconds of sound in bytes. The sizes in a WAV header are 32-bit fields, so a file cannot
    // grow without bound; the lowered limit brings that end within reach of a test.
    constexpr qint64 limit = 2 * AudioRenderer::SAMPLE_RATE * AudioRenderer::blockAlign;
    Renderer().dataLimit = limit;
    PressButton();
    // Runs past the two seconds that fit, so the capture has to end without a second press.
    Wait(3);
    AwaitSave();
    EXPECT_FALSE(SoundRecord::instance->IsRecording());
    EXPECT_EQ(Find("captureFrame"), nullptr);
    ASSERT_THAT(CaptureFiles(), ElementsAre("202620120605.wav"));
    const QByteArray saved = Files::Read(DataFolder() + "/202620120605.wav");
    const qint64 dataSize = qFromLittleEndian<quint32>(saved.constData() + 40);
    EXPECT_EQ(dataSize, saved.size() - AudioRenderer::HEADER_SIZE);
    EXPECT_EQ(qFromLittleEndian<quint32>(saved.constData() + 4), dataSize + 36);
    EXPECT_LE(dataSize, limit);
    // It may end a few mixer blocks short of the limit, but not beyond it.
    EXPECT_GT(dataSize, limit - 2 * 2 * Mixer::blockFrames * sizeof(float));
}

TEST_F(Capture, WhatAKilledRunLeftIsSavedAtTheNextStartOrRemoved) {
    PressButton();
    Press(0, LivePiece("pop:tom_h").Position());
    const Sound heard = Listen(1.25);
    Release(0);
    WaitUntil([] { return QFileInfo(AudioRenderer::DraftPath()).size() > 128 * 1024; });
    const QByteArray atTheKill = Files::Read(AudioRenderer::DraftPath());
    Quit();

    const QByteArray header = atTheKill.first(AudioRenderer::HEADER_SIZE);
    // A run that ended within a save may have left the final header.
    Sound::Constant(0.1, 0.25f).Write(DataFolder() + "/whole");
    // The name lacks .wav, so this file does not show up among the captures.
    const QByteArray whole = Files::Read(DataFolder() + "/whole");
    const QDateTime lastWrite({2026, 12, 21}, {7, 8}, Qt::LocalTime);
    struct Case {
        QByteArray draft;
        /// All the captures in the folder after the start.
        QStringList kept;
    };
    // The rounds share one folder, so the expected lists build up. The first draft ends in a stray
    // byte, and its whole frames are saved. Three bytes after a header are less than one frame of
    // four, so nothing is kept, and the foreign text is dropped too. The finished file is kept,
    // under a suffix because its name is taken.
    for (const auto& [draft, kept] : std::vector<Case>{
             {atTheKill + "\x01", {"202621120708.wav"}},
             {header + "\x01\x02\x03", {"202621120708.wav"}},
             {"RIFF and then some other thing of sixty-odd bytes that is no capture at all",
              {"202621120708.wav"}},
             {whole, {"202621120708-2.wav", "202621120708.wav"}},
         }) {
        SCOPED_TRACE(draft.size());
        Files::Replace(AudioRenderer::DraftPath(), draft);
        QFile file(AudioRenderer::DraftPath());
        // Set after the content, since writing would renew the time. A recovered capture is named
        // by its draft's last write, here the 21st at 07:08, not by the clock of the start.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                    file.setFileTime(lastWrite, QFile::FileModificationTime));
        file.close();
        Launch();
        EXPECT_FALSE(QFile::exists(AudioRenderer::DraftPath()));
        EXPECT_EQ(CaptureFiles(), kept);
        Quit();
    }
    const Sound saved = Sound::Read(DataFolder() + "/202621120708.wav");
    EXPECT_EQ(saved.FrameCount(), (atTheKill.size() - AudioRenderer::HEADER_SIZE) / 4);
    EXPECT_EQ(Files::Read(DataFolder() + "/202621120708-2.wav"), whole);
    EXPECT_GT(saved.Likeness(heard), 0.999);
}

TEST_F(Capture, TheTimerFollowsTheCulture) {
    QLocale::setDefault(QLocale("de_DE"));
    // 6075.37 s are 101 minutes and 15.37 s: minutes run on past 59, the tenth is cut off rather
    // than rounded, and German sets a comma.
    SoundRecord::instance->SetRecordingTime(6075.37);
    EXPECT_EQ(SoundRecord::instance->txRecordingTime->Text(), "101:15,3");
}

} // namespace
