#include "platform/device/SingleCopy.h"
#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"
#include "stress/SavingProcess.h"
#include "support/Rig.h"
#include "support/Stock.h"

#include <QDir>

namespace {

class KillTest : public RigTest {
protected:
    void SetUp() override {
        Files::SetDataFolder(DataFolder() + "/Pulsara");
        // With a file in the place of the account's folder nobody signs in, and nothing is uploaded.
        Files::Replace(DataFolder() + "/Pulsara-account", {});
        Launch();
        Stock::Presets(200);
        Stock::Recordings(50);
        GameControl::instance->SaveData();
        Quit();
    }

    template <typename T>
    static T Stored(const QString& name) {
        return Nrbf::Decode<T>(Files::Read(Files::DataFolder() + '/' + name));
    }

    static int StoredOpenCount() { return Stored<PlayerDataV2>("playerInfoV2.dat").optionInt[7]; }

    /// All of the library that a start does not change.
    static QByteArray StoredLibrary() {
        PlayerDataV2 library;
        library.presets = Stored<PlayerDataV2>("playerInfoV2.dat").presets;
        for (const PresetPtr& preset : library.presets) {
            preset->counter = 0;
            preset->openedDate.clear();
        }
        return Nrbf::Encode(library) + Nrbf::Encode(Stored<DrumRecordV2>("recordInfoV2.dat"));
    }

    static QStringList FileNames() {
        QStringList names = QDir(Files::DataFolder()).entryList(QDir::Files | QDir::Hidden);
        // The program's lock holds no data, and stays once the program has run.
        names.removeOne(SingleCopy::lockFileName);
        return names;
    }
};

// For `make test-kills`.
TEST_F(KillTest, DISABLED_TheLibrarySurvivesKillsAtEveryStepOfASave) {
    constexpr int kills = 200;
    // Both files, once each: the saves of a start, the player file's first.
    constexpr int savesOfAStart = 2;
    const QByteArray library = StoredLibrary();
    const QStringList files = FileNames();

    // The steps of the first save. Once the step that ends a save has run, a kill lands after the save,
    // so the kills that race a step race only the others.
    int steps = 0;
    std::vector<int> racedSteps;
    for (SavingProcess app(DataFolder()); app.FinishedSaves() < savesOfAStart - 1; ++steps) {
        const int finished = app.FinishedSaves();
        app.RunToNextStep();
        if (steps > 0 && app.FinishedSaves() == finished)
            racedSteps.push_back(steps - 1);
    }
    ASSERT_THAT(racedSteps, testing::Not(testing::IsEmpty()));

    int killsWithinASave = 0;
    qsizetype mostLeftovers = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const int openCount = StoredOpenCount();
        SavingProcess app(DataFolder());
        // Each step once, held before it; then the steps again, each raced.
        const int lastStep =
            kill < steps ? kill : racedSteps.at(static_cast<std::size_t>(kill - steps) % racedSteps.size());
        for (int step = 0; step <= lastStep; ++step)
            app.RunToNextStep();
        // The race may cut a write in two.
        if (kill >= steps)
            app.LetStepRunFor(std::chrono::microseconds(kill - steps));
        app.Kill();

        SCOPED_TRACE(testing::Message() << "kill " << kill);
        killsWithinASave += app.IsSaving() ? 1 : 0;
        mostLeftovers = std::max(mostLeftovers, FileNames().size() - files.size());
        ASSERT_TRUE(StoredLibrary() == library);
        ASSERT_EQ(StoredOpenCount(), openCount + (app.FinishedSaves() > 0 ? 1 : 0));
        ASSERT_THAT(FileNames().filter(".damaged"), testing::IsEmpty());
    }
    std::printf(
        "%d kills at %d steps (%zu raced), %d of them within a save. At most %lld temporary files were "
        "left.\n",
        kills, steps, racedSteps.size(), killsWithinASave, mostLeftovers);
    EXPECT_GE(killsWithinASave, kills * 9 / 10);

    Launch();
    EXPECT_EQ(GameControl::instance->Presets().size(), 200);
    EXPECT_EQ(FileNames(), files);
}

} // namespace
