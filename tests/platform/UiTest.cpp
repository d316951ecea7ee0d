/*
 * Drives the scroll view, relay, slider, text field and label through simulated touch, mouse,
 * wheel and keys, then reads back their values and counts their signals. Each test starts from a
 * launched platform and loads its control with Show. Input points are in world units with the
 * origin at the middle of the screen and y upwards, while layouts use canvas units, 144 to the
 * world unit.
 */
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "support/Rig.h"

#include <QSignalSpy>

namespace {

class UiTest : public RigTest {
protected:
    UiTest() { LaunchPlatform(); }

    // Wraps the QML in a node that fills the screen and supplies the closing brace, so callers
    // pass only complete child items. The reference is to the T found in that layout.
    template <typename T>
    T& Show(const QString& qml) {
        return Get<T>({}, LoadLayout("Node { anchors.fill: parent\n" + qml + '}'));
    }
};

TEST_F(UiTest, AScrollViewMovesByDragFlickAndWheelAndReportsEachChange) {
    auto& view = Show<ScrollView>(R"(UiScrollView { anchors.fill: parent; contentLength: 14400
        property int taps: 0; id: view
        UiButton { width: view.width; height: 14400; onClicked: ++view.taps } })");
    // A normalized y of 1 is the top of the content and 0 is its end.
    EXPECT_EQ(view.NormalizedPosition().y(), 1);
    TapAt({0, 0});
    Drag({0, -3}, {0, 1});
    const float dragged = view.NormalizedPosition().y();
    EXPECT_LT(dragged, 0.98);
    Wait(3);
    EXPECT_LT(view.NormalizedPosition().y(), dragged - 0.05) << "the flick goes on in virtual time";
    // Only the tap counts as a click: the drag began on the same button, but turned into
    // scrolling.
    EXPECT_EQ(view.property("taps"), 1);

    QSignalSpy changes(&view, &ScrollView::valueChanged);
    view.SetNormalizedPosition({0, 0});
    Wheel({0, 0}, 2);
    // From the end, two wheel steps go 440 units back up, out of the 14400 - 1440 = 12960 that can
    // scroll.
    EXPECT_NEAR(view.NormalizedPosition().y(), 440.0 / 12960, 1e-6);
    view.content->setHeight(20000);
    // One change each for the set position, the wheel and the new content height.
    EXPECT_EQ(changes.size(), 3);
}

TEST_F(UiTest, AScrollBarIsDraggedByItsThumbAndJumpsToAPressOnItsTrack) {
    auto& view = Show<ScrollView>("UiScrollView { anchors.fill: parent; contentLength: 7200 }");
    // The thumb is two world units long, and has eight to travel.
    const float bar = 8.85f;
    MousePress({bar, 4.5f});
    EXPECT_NEAR(view.NormalizedPosition().y(), 1, 1e-6);
    // The pointer leaves the bar sideways and the drag still holds. Four units down out of eight
    // to travel gives 0.5.
    MouseMove({0, 0.5f});
    MouseRelease({0, 0.5f});
    EXPECT_NEAR(view.NormalizedPosition().y(), 0.5, 0.01);
    // The thumb now spans -1 to 1, so this press meets the bare track and centres the thumb on -2,
    // which is 2 of 8 units above the lowest place: 0.25.
    MousePress({bar, -2});
    EXPECT_NEAR(view.NormalizedPosition().y(), 0.25, 0.01);
}

TEST_F(UiTest, ARelayKeepsItsDragAndScrollsOnlyAViewThatFollowsIt) {
    auto& view =
        Show<ScrollView>(R"(UiScrollView { anchors.fill: parent; horizontal: true; contentLength: 4000
        DragRelay { anchors.fill: parent } })");
    auto& relay = Get<DragRelay>();
    QSignalSpy drags(&relay, &DragRelay::drag);
    QSignalSpy ends(&relay, &DragRelay::endDrag);
    QSignalSpy clicks(&relay, &DragRelay::clicked);
    Drag({3, 0}, {-3, 0});
    TapAt({0, 0});
    EXPECT_EQ(drags.size(), 12);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(view.NormalizedPosition().x(), 0);

    // Following the same relay twice must not scroll the view twice as far.
    view.Follow(&relay);
    view.Follow(&relay);
    Press(0, {3, 0});
    Slide(0, {-3, 0});
    // As far as the hand moved, from the press: 6 of the 4000 - 2560 canvas units that it can scroll.
    EXPECT_NEAR(view.NormalizedPosition().x(), 6.0 * 144 / (4000 - 2560), 0.001);
    // The finger is still down here, so hiding the view has to end the drag. That is the second
    // end, after the one of the first drag.
    view.SetActive(false);
    EXPECT_EQ(ends.size(), 2);
}

TEST_F(UiTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Show<Slider>("UiSlider { anchors.centerIn: parent; width: 1000 }");
    QSignalSpy lifts(&slider, &Slider::pointerUp);
    TapAt({0, 0});
    EXPECT_NEAR(slider.Value(), 0.5, 0.01);
    // The finger ends beyond the slider, whose half width is 500 / 144, about 3.5 world units. The
    // value stops at 1, and the lift out there is still reported.
    Drag({0, 0}, {8, 2});
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(lifts.size(), 2);
}

TEST_F(UiTest, ATextFieldTakesAnyScriptAndConfirmsOnEnter) {
    auto& field = Show<TextField>("UiTextField { anchors.centerIn: parent; width: 1000 }");
    QSignalSpy confirmations(&field, &TextField::accepted);
    field.SetText("old");
    field.Focus();
    Type("Größe ドラム");
    Key(Qt::Key_Return);
    // Nothing of "old" is left, so typing after Focus replaces the former text.
    EXPECT_EQ(field.Text(), "Größe ドラム");
    EXPECT_EQ(confirmations.size(), 1);
}

TEST_F(UiTest, ALabelShrinksToFitAndSaysWhenItCannot) {
    auto& label = Show<Label>("UiLabel { width: 400 }");
    label.SetText("Schlagzeug anpassen, bitte");
    EXPECT_FALSE(label.property("overflows").toBool());
    label.SetText(label.Text().repeated(5));
    EXPECT_TRUE(label.property("overflows").toBool());
}

} // namespace
