/*
 * Checks the life of a confirm dialog: it grows, takes one answer, shrinks and destroys itself.
 * The fixture counts the calls of OnHideFinished, which must come exactly once per dialog.
 */
#include "shell/ConfirmPanel.h"
#include "support/Rig.h"

#include <QSignalSpy>

namespace {

class PopupTest : public RigTest {
protected:
    PopupTest() {
        Launch();
        dialog = qobject_cast<ConfirmPanel*>(LoadLayout("ConfirmLayout {}"));
        dialog->OnHideFinished = [this] { ++closings; };
    }

    void Show() { dialog->Show("Title", "Question\n\n", "Yes", "No"); }
    float Scale() const { return dialog->trImage->LocalScale(); }

    // The pointer turns null when the dialog is destroyed, so a test can see that without touching
    // a dead object.
    QPointer<ConfirmPanel> dialog;
    int closings = 0;
};

TEST_F(PopupTest, GrowsInAQuarterSecondAndShrinksAwayAfterItsOneAnswer) {
    const QSignalSpy yes(dialog.data(), &ConfirmPanel::yesEvent);
    const QSignalSpy no(dialog.data(), &ConfirmPanel::noEvent);
    Show();
    Wait(0.125);
    // The growth slows towards its end: half of the quarter second already brings the scale to
    // 0.75, not 0.5.
    EXPECT_NEAR(Scale(), 0.75, 0.02);
    Wait(0.15);
    EXPECT_EQ(Scale(), 1);
    Settle();

    TapAt(PointOf(Get("yes")));
    TapAt(PointOf(Get("yes")));
    TapAt(PointOf(Get("no")));
    // Neither more taps nor a direct call may add a second answer once the first was given.
    dialog->YesAction();
    Wait(0.3);
    EXPECT_EQ(yes.size(), 1);
    EXPECT_EQ(no.size(), 0);
    EXPECT_EQ(closings, 0);
    Wait(0.06);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(PopupTest, AHideDuringTheScaleInEndsItAndTheDialogOnlyShrinks) {
    Show();
    Wait(0.1);
    const float reached = Scale();
    dialog->Hide();
    for (int frame = 0; frame < 60 && dialog; ++frame) {
        EXPECT_LE(Scale(), reached);
        // Asking again on every frame must neither restart the shrinking nor add a closing.
        dialog->Hide();
        Step();
    }
    EXPECT_EQ(closings, 1);
}

TEST_F(PopupTest, ADialogThatWasNeverShownClosesAtOnce) {
    dialog->Hide();
    EXPECT_EQ(closings, 1);
}

TEST_F(PopupTest, AVeryLongNameLeavesTheButtonsOnTheScreen) {
    // A name of 5000 letters must not push the buttons out of reach of a tap.
    dialog->Show("Title", "Delete?\n" + QString(5000, 'W'), "Yes", "No");
    Settle();
    Tap("no");
    EXPECT_EQ(closings, 1);
}

} // namespace
