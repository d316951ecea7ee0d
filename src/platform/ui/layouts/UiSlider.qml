import QtQuick
import Pulsara.Platform

Slider {
    id: slider

    implicitHeight: Theme.touchTarget

    UiBar {
        id: track
        x: handle.width / 2
        width: slider.width - handle.width
        height: 16
        anchors.verticalCenter: parent.verticalCenter
        trackColor: Theme.outline
        fillAmount: slider.value
    }
    Rectangle {
        id: handle
        x: slider.value * track.width
        width: 56
        height: width
        anchors.verticalCenter: parent.verticalCenter
        radius: width / 2
        scale: area.pressed ? 1.25 : 1
        color: Theme.text
    }
    MouseArea {
        id: area
        anchors.fill: parent
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => {
            slider.pointerDown()
            slider.value = (mouse.x - track.x) / track.width
        }
        onPositionChanged: mouse => slider.value = (mouse.x - track.x) / track.width
        onReleased: slider.pointerUp()
        onCanceled: slider.pointerUp()
    }
}
