#include "app/AnotherCopy.h"
#include "engine/SoundRecord.h"
#include "platform/device/SingleCopy.h"
#include "platform/storage/Files.h"
#include "state/StateFiles.h"
#include "support/Play.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>

namespace {

using testing::HasSubstr;

/// The real `pulsara` program, offscreen and silent, on the data folder of the test. It is killed at the
/// end if it still runs.
class Program {
public:
    explicit Program(const QString& dataHome, const QString& language = "C") {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", dataHome);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        environment.insert("LC_ALL", language);
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + "/pulsara", QStringList());
        if (!process.waitForStarted())
            throw std::runtime_error("Cannot start pulsara: " + process.errorString().toStdString());
    }
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    Q_DISABLE_COPY_MOVE(Program)

    bool HasEnded() { return process.state() == QProcess::NotRunning || process.waitForFinished(0); }
    int ExitCode() const { return process.exitCode(); }
    /// All that it has said so far.
    QString Console() {
        console += QString::fromUtf8(process.readAllStandardError());
        return console;
    }
    void KillHard() {
        process.kill();
        process.waitForFinished();
    }

private:
    QProcess process;
    QString console;
};

/// What can change of the files of a folder, by name.
QMap<QString, QString> FolderState(const QString& folder, const QString& except = {}) {
    QMap<QString, QString> files;
    for (const QFileInfo& file :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat facts {};
        lstat(QFile::encodeName(file.filePath()).constData(), &facts);
        files[file.fileName()] = file.fileName() == except ? QString::number(facts.st_ino)
                                                           : QStringLiteral("%1 %2 %3.%4 %5")
                                                                 .arg(facts.st_ino)
                                                                 .arg(facts.st_size)
                                                                 .arg(facts.st_mtim.tv_sec)
                                                                 .arg(facts.st_mtim.tv_nsec)
                                                                 .arg(facts.st_ctim.tv_nsec);
    }
    return files;
}

/// Polls what another process does, which takes real time.
void AwaitReal(const std::function<bool()>& done, const char* what) {
    for (const QDeadlineTimer deadline(std::chrono::minutes(2)); !done(); QThread::msleep(20)) {
        if (deadline.hasExpired())
            throw std::runtime_error(std::string("Gave up waiting for ") + what);
    }
}

class SecondCopy : public RigTest {
protected:
    void SetUp() override {
        // Where the program keeps its data when XDG_DATA_HOME is the rig's folder.
        Files::SetDataFolder(DataFolder() + "/Pulsara");
        // With a file in the place of the account's folder nobody signs in.
        Files::Replace(DataFolder() + "/Pulsara-account", {});
    }

    static QString Folder() { return Files::DataFolder(); }
    static AudioRenderer& Renderer() { return *SoundRecord::instance->audioRenderer; }

    void PressCaptureButton() {
        DrumManager::instance->SetModeOther();
        SoundRecord::instance->SetButtonShown(true);
        TapAt(PointOf(Get("btCapture")));
        SoundRecord::instance->SetButtonShown(false);
        DrumManager::instance->SetModePlay();
    }

    void Strike(int times) {
        for (int stroke = 0; stroke < times; ++stroke) {
            TapAt(LivePiece("pop:tom_h").Position());
            Wait(0.2);
            LivePiece("pop:tom_h").MuteSound();
            Wait(0.3);
        }
    }
};

TEST_F(SecondCopy, LeavesTheDataAndTheRunningCaptureOfTheFirstAlone) {
    // As the program's own start does, before its data is touched.
    SingleCopy first(Folder());
    ASSERT_TRUE(first.IsFirst());
    first.ServeLaterCopies(AnotherCopy::BringForward);
    LaunchToPlay(*this);

    PressCaptureButton();
    Strike(5);
    WaitUntil([] { return QFile::exists(AudioRenderer::DraftPath()); });
    const QString draft = QFileInfo(AudioRenderer::DraftPath()).fileName();
    const QMap<QString, QString> before = FolderState(Folder(), draft);

    Program second(DataFolder());
    // Until it ends, or has done the harm that it did before it knew of the first.
    WaitUntil([&] { return second.HasEnded() || FolderState(Folder(), draft).keys() != before.keys(); }, 120);
    EXPECT_TRUE(second.HasEnded());
    EXPECT_EQ(second.ExitCode(), 0);
    EXPECT_THAT(second.Console().toStdString(), HasSubstr("its window has come forward"));
    EXPECT_EQ(FolderState(Folder(), draft), before);

    Strike(5);
    PressCaptureButton();
    WaitUntil([] { return !Renderer().IsSaving(); });
    const QStringList captures = QDir(Folder()).entryList({"*.wav"});
    ASSERT_EQ(captures.size(), 1) << captures.join(", ").toStdString();
    EXPECT_EQ(Sound::Read(Folder() + '/' + captures[0]).Onsets().size(), 10);
    EXPECT_FALSE(QFile::exists(AudioRenderer::DraftPath()));
}

TEST_F(SecondCopy, SaysWhyInThePlayersLanguageWhereTheFirstDoesNotAnswer) {
    struct Case {
        const char* what;
        /// The player file; empty for one that cannot be read.
        std::optional<int> chosenLanguage;
        QString deviceLanguage;
        QString expected;
    };
    PlayerDataV2 german;
    PlayerSettings settings{german};
    settings.SetIsDefaultLanguage(false);
    settings.SetNowLanguage(3);
    for (const auto& [what, chosen, device, expected] : std::vector<Case>{
             {"the player's choice", 3, "fr_FR.UTF-8", "Pulsara läuft bereits."},
             {"an unreadable player file", std::nullopt, "fr_FR.UTF-8", "Pulsara est déjà ouvert."},
             {"neither", std::nullopt, "C", "Pulsara is already running."},
         }) {
        SCOPED_TRACE(what);
        QDir().mkpath(Folder());
        Files::Replace(Folder() + "/playerInfoV2.dat",
                       chosen ? Nrbf::Encode(settings.playerData) : QByteArray("no player file"));
        // A first copy that holds the folder but cannot be reached, as one whose start hangs.
        const SingleCopy first(Folder());
        ASSERT_TRUE(first.IsFirst());
        const QMap<QString, QString> before = FolderState(Folder());

        Program second(DataFolder(), device);
        // It says so on the console, and then waits in its window for the user.
        AwaitReal([&] { return second.Console().contains(expected) || second.HasEnded(); }, "the notice");
        EXPECT_THAT(second.Console().toStdString(), HasSubstr(expected.toStdString()));
        EXPECT_THAT(second.Console().toStdString(), HasSubstr(Folder().toStdString()));
        EXPECT_FALSE(second.HasEnded());
        EXPECT_EQ(FolderState(Folder()), before);
    }
}

TEST_F(SecondCopy, ACopyThatWasKilledBlocksNoLaterStart) {
    const auto answers = [] {
        return SingleCopy::AskFirstCopyToComeForward(Folder(), std::chrono::seconds(1));
    };
    Program killed(DataFolder());
    AwaitReal(answers, "the first start");
    killed.KillHard();
    ASSERT_TRUE(QFile::exists(Folder() + '/' + SingleCopy::lockFileName));

    Program next(DataFolder());
    AwaitReal(answers, "the start after the kill");
    EXPECT_FALSE(next.HasEnded());
    Program third(DataFolder());
    AwaitReal([&] { return third.HasEnded(); }, "the third start to give way");
    EXPECT_EQ(third.ExitCode(), 0);
    EXPECT_THAT(third.Console().toStdString(), HasSubstr("its window has come forward"));
}

} // namespace
