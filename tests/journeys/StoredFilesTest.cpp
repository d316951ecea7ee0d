/*
 * Starts the app on player files that are odd, unreadable or barred from being written, and checks
 * what is left on disk, what is logged and what the user is told. The tests share one data folder,
 * whose player file is prepared before a launch and examined after a save or after Quit. Errors
 * are taken from the log and compared in full or by their ending, so the wording of messages is
 * part of what is checked. Two helpers look below Qt: one drops the thread's right to pass over
 * permissions, the other tells a link from its target.
 */
#include "platform/storage/Files.h"
#include "platform/storage/StoredFile.h"
#include "shell/StorageNotice.h"
#include "shell/language/MultiLanguage.h"
#include "support/Fixtures.h"
#include "support/ListRig.h"
#include "support/PeakMemory.h"
#include "support/Play.h"

#include <QDir>
#include <QElapsedTimer>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// As long as it lives, this thread opens files as an ordinary user does, even when it runs as root:
/// the right to pass over a file's permissions is set aside. The pool threads keep theirs.
class AsAnOrdinaryUser {
public:
    // Reads the thread's capability sets, clears two bits in a copy and sets that copy. If either
    // call fails it throws, and as the destructor then does not run, nothing is restored.
    AsAnOrdinaryUser() {
        if (syscall(SYS_capget, &header, before) != 0)
            throw std::runtime_error("Cannot read the thread's capabilities");
        __user_cap_data_struct without[2] = {before[0], before[1]};
        // Each set is spread over 32-bit words: CAP_DAC_OVERRIDE is 1, so it is bit 1 of word 0.
        // Only the effective bits go; the permitted ones stay, without which the destructor could
        // not raise them again.
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            without[capability / 32].effective &= ~(1u << (capability % 32));
        if (syscall(SYS_capset, &header, without) != 0)
            throw std::runtime_error("Cannot set aside the thread's capabilities");
    }
    // Must run on the thread that made the object, since capabilities belong to a thread.
    ~AsAnOrdinaryUser() { syscall(SYS_capset, &header, before); }
    Q_DISABLE_COPY_MOVE(AsAnOrdinaryUser)

private:
    // Version 3 of the interface uses two data structs, hence the arrays of two. The pid 0 means
    // the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct before[2]{};
};

class StoredFilesJourney : public ListTest {
protected:
    QString PathOf(const QString& name) const { return DataFolder() + '/' + name; }
    QString PlayerFile() const { return PathOf("playerInfoV2.dat"); }
    static const MlWord& Words() { return MultiLanguage::instance->Language(); }

    /// The notice's text, or empty while none is shown.
    QString Notice() const {
        const Label* text = Find<Label>("storageNoticeText");
        return text ? text->Text() : QString();
    }
};

// lstat looks at a link itself and does not follow it, so a link gives S_IFLNK whatever it points
// to. The result is 0 when nothing is at the path.
mode_t KindOf(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Each kind of file is put where the player file belongs, then the app is launched, timed,
// measured and quit. Opening a pipe that has no writer can block for ever, and the two devices
// never come to an end, so a plain read of the whole file would hang or fill memory.
TEST_F(StoredFilesJourney, AnyOtherKindOfFileIsSetAsideWithoutHoldingTheStartOrFillingMemory) {
    constexpr qint64 megabyte = 1 << 20;
    struct Kind {
        const char* name;
        std::function<void(const QString& path)> make;
        std::function<void(const QString& path)> expectAfterwards;
        // False where the path leads to a readable file of kits in the end, which must be loaded
        // and not moved.
        bool setAside = true;
    };
    const QByteArray head = "the first bytes of a large file";
    const Kind kinds[] = {
        {"a pipe", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path), 0644), 0); },
         [](const QString& path) { EXPECT_EQ(KindOf(path + ".damaged"), S_IFIFO); }},
        {"a link to /dev/zero", [](const QString& path) { QFile::link("/dev/zero", path); },
         [](const QString& path) {
             // The link itself was renamed and still points to the device, which was neither moved
             // nor replaced.
             EXPECT_EQ(QFileInfo(path + ".damaged").symLinkTarget(), "/dev/zero");
             EXPECT_EQ(KindOf("/dev/zero"), S_IFCHR);
         }},
        {"a link to /dev/urandom", [](const QString& path) { QFile::link("/dev/urandom", path); },
         [](const QString& path) {
             EXPECT_EQ(QFileInfo(path + ".damaged").symLinkTarget(), "/dev/urandom");
             EXPECT_EQ(KindOf("/dev/urandom"), S_IFCHR);
         }},
        {"a folder",
         [](const QString& path) {
             // The folder holds a file, to show that it is moved with its contents.
             QDir().mkpath(path);
             Files::Replace(path + "/mine.txt", "mine");
         },
         [](const QString& path) { EXPECT_EQ(Files::Read(path + ".damaged/mine.txt"), "mine"); }},
        {"a file over the bound",
         [&head](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The size is one byte over the bound, the smallest that must be refused. The head
             // shows afterwards that the file kept is this one.
             file.write(head);
             file.resize(Files::largestFile + 1);
         },
         [&head](const QString& path) {
             QFile file(path + ".damaged");
             EXPECT_EQ(file.size(), Files::largestFile + 1);
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             EXPECT_EQ(file.read(head.size()), head);
         }},
        {"a chain of links to a file of kits",
         [this](const QString& path) {
             QDir().mkpath(PathOf("kits"));
             Files::Replace(PathOf("kits/real.dat"), Fixtures::Bytes("v2/playerInfoV2"));
             // The links hold relative targets, read from the folder of the link, while
             // symLinkTarget gives absolute paths.
             QFile::link("kits/real.dat", PathOf("middle.dat"));
             QFile::link("middle.dat", path);
         },
         [this](const QString& path) {
             // A save must go through both links to the real file. Replacing the path itself would
             // turn the first link into a plain file and leave the real one stale.
             EXPECT_EQ(QFileInfo(path).symLinkTarget(), PathOf("middle.dat"));
             EXPECT_EQ(QFileInfo(PathOf("middle.dat")).symLinkTarget(), PathOf("kits/real.dat"));
             const auto saved = Nrbf::Decode<PlayerDataV2>(Files::Read(PathOf("kits/real.dat")));
             EXPECT_EQ(saved.presets.size(), Fixtures::Load<PlayerDataV2>("v2/playerInfoV2").presets.size());
             EXPECT_NE(Files::Read(PathOf("kits/real.dat")), Fixtures::Bytes("v2/playerInfoV2"))
                 << "saved there";
             // Nothing temporary or set aside may stay beside the real file.
             EXPECT_THAT(QDir(PathOf("kits")).entryList(QDir::Files), ElementsAre("real.dat"));
         },
         false},
    };
    // The app's own start, with its pictures and sounds, rises far less; 64 MiB read in would show.
#ifdef __SANITIZE_ADDRESS__
    constexpr qint64 mostGrowth = 60 * megabyte * 9 / 8 + 256 * megabyte;
#else
    constexpr qint64 mostGrowth = 60 * megabyte;
#endif
    // One full run comes before the measured ones, so that what the process loads only once is not
    // charged to the first kind.
    Launch();
    Quit();
    for (const Kind& kind : kinds) {
        // Each kind starts from an empty folder. Links are removed as links, so the devices are
        // not touched.
        QDir(DataFolder()).removeRecursively();
        QDir().mkpath(DataFolder());
        kind.make(PlayerFile());

        const PeakMemory memory;
        QElapsedTimer toFirstFrame;
        toFirstFrame.start();
        LaunchInAHurry();
        Step();
        EXPECT_LT(toFirstFrame.elapsed(), 20'000) << kind.name;
        Settle();
        EXPECT_LT(memory.Growth(), mostGrowth) << kind.name;
        Quit();

        const QStringList errors = log.TakeErrors();
        if (kind.setAside) {
            // One error is expected, naming the place where the old file is kept. A new regular
            // file with 17 presets must stand in its place.
            ASSERT_THAT(errors, SizeIs(1)) << kind.name;
            EXPECT_TRUE(errors[0].endsWith("It is kept as " + PlayerFile() + ".damaged"))
                << errors[0].toStdString();
            EXPECT_EQ(KindOf(PlayerFile()), S_IFREG) << kind.name;
            EXPECT_THAT(Nrbf::Decode<PlayerDataV2>(Files::Read(PlayerFile())).presets, SizeIs(17))
                << kind.name;
        } else {
            EXPECT_THAT(errors, IsEmpty()) << kind.name;
        }
        kind.expectAfterwards(PlayerFile());
    }
}

TEST_F(StoredFilesJourney, AFileThatCannotBeOpenedIsLeftAsItIsAndNeverSavedOver) {
    Fixtures::Install("v2/playerInfoV2");
    ASSERT_TRUE(QFile::setPermissions(PlayerFile(), {}));
    {
        // The guard covers the launch, the save and the exit, as any of them might write. It ends
        // before the checks below, which need no bar.
        const AsAnOrdinaryUser user;
        Launch();
        EXPECT_EQ(Notice(), Words().storage_kits_not_opened + ' ' + Words().storage_reason_no_read + ' ' +
                                Words().storage_left_as_is);
        // A changed setting gives the save something to write, which must be refused because the
        // kits in the file were never loaded.
        Control().SetMetronomeTempo(150);
        Control().SaveData();
        Step();
        Quit();
    }
    const QStringList errors = log.TakeErrors();
    ASSERT_THAT(errors, Not(IsEmpty()));
    EXPECT_EQ(errors[0], "Cannot load " + PlayerFile() + ": Cannot read " + PlayerFile() +
                             ": Permission denied. It stays where it is");
    // The first error is the failed load; those after it, however many, must be refused writes.
    EXPECT_THAT(errors.sliced(1),
                Each("Cannot write " + PlayerFile() + ": it holds data that could not be loaded"));

    ASSERT_TRUE(QFile::setPermissions(PlayerFile(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(Files::Read(PlayerFile()), Fixtures::Bytes("v2/playerInfoV2"));
    // The pattern would also find a copy set aside or a half-written file beside the original.
    EXPECT_THAT(QDir(DataFolder()).entryList({"playerInfo*"}), ElementsAre("playerInfoV2.dat"));
}

TEST_F(StoredFilesJourney, AFailedSaveIsShownOnceAndAgainOnlyAfterASaveHasSucceeded) {
    LaunchToPlay(*this);
    const QString said = Words().storage_kits_not_saved + ' ' + Words().storage_reason_disk_error;
    // A folder at the path of the temporary file makes the write fail, and removing it lets the
    // next one through. The tempo goes up by one each time, so that a save that succeeds changes
    // the file's bytes.
    const auto saveWithTheWayBarred = [this](bool barred) {
        // Not even root can write a file where a folder stands.
        if (barred)
            QDir().mkpath(PlayerFile() + ".saving");
        else
            QDir(PlayerFile() + ".saving").removeRecursively();
        Control().SetMetronomeTempo(Control().MetronomeTempo() + 1);
        Control().SaveData();
        Step();
    };

    const QByteArray before = Files::Read(PlayerFile());
    saveWithTheWayBarred(true);
    EXPECT_EQ(Notice(), said);
    EXPECT_EQ(Files::Read(PlayerFile()), before);
    // The first notice must have gone by itself, or the empty text after the second failure would
    // prove nothing.
    Wait(StorageNotice::shownSeconds);
    EXPECT_EQ(Notice(), "");
    saveWithTheWayBarred(true);
    EXPECT_EQ(Notice(), "") << "the user has heard of it";

    // This success arms the notice again, so the next failure is shown like the first.
    saveWithTheWayBarred(false);
    EXPECT_NE(Files::Read(PlayerFile()), before);
    saveWithTheWayBarred(true);
    EXPECT_EQ(Notice(), said);
    const QStringList errors = log.TakeErrors();
    // Each of the three failures is logged, also the one that the user is not shown.
    EXPECT_THAT(errors, SizeIs(3));
    for (const QString& error : errors)
        EXPECT_EQ(error, "Cannot write " + PlayerFile() + ": Is a directory");
}

TEST_F(StoredFilesJourney, AStartAndADeletionWriteEachFileOnceAndExitLeavesNoSaveUndone) {
    // WriteCount is a running total, so only differences between two readings are compared.
    const int beforeStart = StoredFile::WriteCount();
    LaunchToPlay(*this);
    const int started = StoredFile::WriteCount() - beforeStart;
    EXPECT_EQ(started, 3) << "the player file, the record file and the sync cache, once each";
    EXPECT_THAT(QDir(DataFolder()).entryList(QDir::Files),
                ElementsAre("playerInfoV2.dat", "recordInfoV2.dat", "socialMediaInfo.dat"));

    OpenMenu();
    Tap("menuPresets");
    TapOn("Jazz Drum Set", "delete");
    // Read just before the confirming tap, so that writes made by opening the list would not be
    // counted.
    const int beforeDeleting = StoredFile::WriteCount();
    Tap("yes");
    EXPECT_EQ(StoredFile::WriteCount() - beforeDeleting, 2);
    Back();

    Control().SetMetronomeTempo(123);
    // No frame is stepped between the save and Quit, so the exit itself must finish the write for
    // 123 to be read back.
    Control().SaveData();
    Quit();
    Launch();
    EXPECT_EQ(Control().MetronomeTempo(), 123);
}

} // namespace
