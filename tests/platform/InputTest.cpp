/*
 * Feeds touches, mouse and keys to the window and checks which player actions fire, in what order,
 * and which screen positions they report. The fixture subscribes a Note to each action before it
 * enables the controls; each Note appends its word to the trace that the tests compare. Words
 * count fingers from 1, Position from 0.
 */
#include "platform/input/PlayerControls.h"
#include "support/Rig.h"

#include <QCoreApplication>

namespace {

using testing::ElementsAre;

class InputTest : public RigTest {
protected:
    InputTest() {
        LaunchPlatform();
        controls.emplace();
        for (int finger = 0; finger < Input::fingerCount; ++finger) {
            const std::string number = std::to_string(finger + 1);
            controls->Player().Touch(finger).started.Subscribe(Note("down" + number));
            controls->Player().Touch(finger).canceled.Subscribe(Note("up" + number));
        }
        controls->Player().Back().performed.Subscribe(Note("back"));
        controls->Enable();
    }

    InputAction::Event::Handler Note(const std::string& what) {
        return [this, what](InputAction::CallbackContext) { trace.push_back(what); };
    }

    QVector2D Position(int finger) { return controls->Player().Position(finger).ReadValue(); }

    std::optional<PlayerControls> controls;
    std::vector<std::string> trace;
};

TEST_F(InputTest, FourTouchesTakeTheFreeSlotsAtOnceAndCountOnce) {
    LoadLayout("UiCard { anchors.fill: parent }");
    // Five fingers press but there are four slots, so the last one leaves no word in the trace.
    Touch({{0, {0, 0}}, {1, {1, 0}}, {2, {2, 0}}, {3, {3, 1}}, {4, {4, 0}}});
    EXPECT_THAT(trace, ElementsAre("down1", "down2", "down3", "down4"));
    // A unit is 72 pixels and the screen's centre is (640, 360), with y upwards. So (3, 1) falls
    // at (856, 432), and the position read is the centre of a pixel, (856.5, 431.5).
    EXPECT_EQ(Position(3), QVector2D(640 + 216.5f, 360 + 71.5f));

    trace.clear();
    // Finger 4 held no slot, so its release is silent. Finger 1 frees the second slot, which
    // finger 7 then takes.
    Release(4);
    Release(1);
    Press(7, {-640.0f / 72 + 0.001f, 0});
    EXPECT_THAT(trace, ElementsAre("up2", "down2"));
    EXPECT_EQ(Position(1).x(), 0.5f);
}

TEST_F(InputTest, TheMouseIsFingerOneAndLosingFocusReleasesIt) {
    MouseMove({1, 1});
    EXPECT_EQ(Position(0), QVector2D(712.5f, 431.5f));
    MousePress({1, 1});
    Press(0, {2, 2});
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&Stage::instance->Window(), &focusOut);
    // The lost focus has already released both fingers, so this must not add another "up1".
    MouseRelease({1, 1});
    EXPECT_THAT(trace, ElementsAre("down1", "down2", "up1", "up2"));
}

TEST_F(InputTest, CtrlMirrorsASecondFingerAboutItsAnchor) {
    MouseMove({1, 1});
    const QVector2D anchor = Position(0);
    MouseMove({2, 1}, Qt::ControlModifier);
    MousePress({2, 1}, Qt::ControlModifier);
    MouseMove({3, 2}, Qt::ControlModifier);
    // The mouse is now (2, 1) units from the anchor, which is (144, 72) pixels, and the second
    // finger lies as far on the other side.
    EXPECT_EQ(Position(1), anchor - QVector2D(144, 72));
    MouseRelease({3, 2}, Qt::ControlModifier);
    EXPECT_THAT(trace, ElementsAre("down2", "down1", "up1", "up2"));
}

TEST_F(InputTest, BothBackKeysActUnlessTheControlsAreDisabled) {
    Key(Qt::Key_Escape);
    Key(Qt::Key_Back);
    controls->Disable();
    Key(Qt::Key_Escape);
    TapAt({0, 0});
    EXPECT_THAT(trace, ElementsAre("back", "back"));
}

TEST_F(InputTest, AResizedWindowKeepsScreenPositions) {
    Stage::instance->Window().resize(2560, 2000);
    Step();
    Press(0, {1, -1});
    EXPECT_EQ(Position(0), QVector2D(712.5f, 287.5f));
}

TEST_F(InputTest, OnlyVisibleElementsThatTakePressesCountAsInterface) {
    // The card is wide enough to reach x = 4, but its parent clips it to 144 pixels, from x = 1 to
    // 3, so a point at 4 is not over it.
    LoadLayout(R"(Node { anchors.fill: parent
        UiButton { localPosition: Qt.vector2d(-4, 0) }
        UiButton { localPosition: Qt.vector2d(-2, 0); active: false }
        UiLabel { localPosition: Qt.vector2d(0, 0); width: 200; text: "words" }
        Node { localPosition: Qt.vector2d(2, 0); width: 144; height: 144; clip: true
            UiCard { width: 1000; height: 144 } } })");
    for (const auto& [x, over] :
         {std::pair{-4.0f, true}, {-2.0f, false}, {0.0f, false}, {2.0f, true}, {4.0f, false}})
        EXPECT_EQ(Input::instance->IsPointerOverUI(Stage::instance->MainCamera().WorldToScreenPoint({x, 0})),
                  over)
            << x;
}

} // namespace
