/*
 * Checks what survives when the app is closed by its window or by the menu's exit: recorded takes
 * and captured sound. The tests ask for the end, wait until Quitting reports it, then launch again
 * and look at the stored takes or the data folder. The confirmation may appear only while captured
 * sound could not be written, and then nothing ends until it is answered with yes.
 */
#include "engine/DrumManager.h"
#include "engine/SoundRecord.h"
#include "platform/scene/Stage.h"
#include "shell/CanvasManager.h"
#include "shell/Quitting.h"
#include "state/GameControl.h"
#include "support/Play.h"

#include <QDir>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class QuitJourney : public RigTest {
protected:
    void SetUp() override { LaunchToPlay(*this); }

    static const std::vector<RecordingPtr>& StoredTakes() {
        return GameControl::instance->recordData.drumRecordData;
    }

    // Leaves the recording running, so that the caller decides whether it is stopped before the
    // window closes.
    void RecordSixStrokes() {
        TapAt(PointOf(Get("recordKey")));
        Wait(0.25);
        for (int stroke = 0; stroke < 6; ++stroke) {
            TapAt(LivePiece("pop:tom_h").Position());
            Wait(0.2);
        }
    }

    void StartACapture() {
        CanvasManager::instance->canvasPanel->ShowGameMenu();
        Settle();
        Tap("btCapture");
        // A failing ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(SoundRecord::instance->IsRecording());
    }

    /// As the window manager asks, for Alt+F4 or the title bar's button.
    static void CloseTheWindow() { Stage::instance->Window().close(); }

    void AwaitTheEnd() {
        WaitUntil([] { return Quitting::instance->HasEnded(); });
    }
};

TEST_F(QuitJourney, ClosingTheWindowStoresATakeThatRunsOrAwaitsItsAnswer) {
    // The first round closes with the question about the take still open, the second in the middle
    // of recording.
    for (const bool stopped : {true, false}) {
        SCOPED_TRACE(stopped);
        // Read anew in each round, since the takes of earlier rounds stay stored.
        const std::size_t before = StoredTakes().size();
        RecordSixStrokes();
        if (stopped) {
            TapAt(PointOf(Get("recordKey")));
            Settle();
            ASSERT_NE(Find("save"), nullptr) << "the dialog that asks what becomes of the take";
        }
        CloseTheWindow();
        AwaitTheEnd();
        LaunchToPlay(*this);
        ASSERT_THAT(StoredTakes(), SizeIs(before + 1));
        // Only the strokes count as touches, not the taps on the record key.
        EXPECT_EQ(StoredTakes().back()->TouchCount(), 6);
    }
}

TEST_F(QuitJourney, ExitAsksFirstOnlyWhileTheCaptureHoldsSoundThatIsInNoFile) {
    // What is all in the draft is kept for the next start without a question.
    StartACapture();
    Wait(1);
    Tap("menuExit");
    AwaitTheEnd();
    EXPECT_EQ(Find("quitConfirm"), nullptr);
    LaunchToPlay(*this);
    // The draft of the ended run must have become exactly one sound file.
    EXPECT_THAT(QDir(DataFolder()).entryList({"*.wav"}), SizeIs(1));

    // A folder in the draft's place refuses it.
    QDir().mkpath(AudioRenderer::DraftPath());
    StartACapture();
    // The question depends on the failure, so it has to be known before exit is tapped.
    WaitUntil([] { return SoundRecord::instance->SaveFailed(); });
    Tap("menuExit");
    Settle();
    EXPECT_EQ(Get<Label>("dialogTitle").Text(), "Exit and lose sound?");
    Tap("no");
    Settle();
    EXPECT_EQ(Find("quitConfirm"), nullptr);
    Tap("menuExit");
    Settle();
    // The back key answers no as well.
    Back();
    Settle();
    EXPECT_EQ(Find("quitConfirm"), nullptr);
    EXPECT_FALSE(Quitting::instance->HasEnded());
    EXPECT_TRUE(SoundRecord::instance->IsRecording());

    // Closing the window must lead to the same question as the menu's exit.
    CloseTheWindow();
    Settle();
    Tap("yes");
    AwaitTheEnd();
    // Quitting first puts errors raised while shutting down into the log as well, where just the
    // one is expected.
    Quit();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Cannot create " + AudioRenderer::DraftPath() + ": Is a directory"));
    // If left in place, the folder would go on refusing any draft at this path.
    QDir(AudioRenderer::DraftPath()).removeRecursively();
}

} // namespace
