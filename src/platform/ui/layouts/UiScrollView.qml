import QtQuick
import Pulsara.Platform

// Its children go into the content, whose length the layout (`contentLength`) or the code sets.
ScrollView {
    id: view

    default property alias contentData: contentNode.data
    property real contentLength: 0
    // Moves the scroll bar outwards, into a margin beside the view.
    property real barOutset: 0

    content: contentNode
    flickable: flick

    data: [
        Flickable {
            id: flick
            anchors.fill: parent
            clip: true
            contentWidth: contentNode.width
            contentHeight: contentNode.height
            flickableDirection: view.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
            maximumFlickVelocity: 8000
            flickDeceleration: 4000
            onContentXChanged: view.ReportChange()
            onContentYChanged: view.ReportChange()
            onContentWidthChanged: view.ReportChange()
            onContentHeightChanged: view.ReportChange()

            Node {
                id: contentNode
                width: view.horizontal ? view.contentLength : view.width
                height: view.horizontal ? view.height : view.contentLength
            }
        },
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: undefined
            onWheel: wheel => view.TurnWheel((wheel.angleDelta.x + wheel.angleDelta.y) / 120)
        },
        Rectangle {
            id: thumb

            readonly property real thickness: 10
            readonly property real track: view.horizontal ? view.width : view.height
            readonly property real total: view.horizontal ? contentNode.width : contentNode.height
            readonly property real length: Math.max(64, track * track / Math.max(total, 1))
            readonly property real share: (view.horizontal ? flick.contentX : flick.contentY)
                                          / Math.max(total - track, 1)
            readonly property real offset: (track - length) * Math.max(0, Math.min(1, share))

            visible: total > track + 1
            x: view.horizontal ? offset : view.width - thickness + view.barOutset
            y: view.horizontal ? view.height - thickness + view.barOutset : offset
            width: view.horizontal ? length : thickness
            height: view.horizontal ? thickness : length
            radius: thickness / 2
            color: bar.pressed ? Theme.accent : Theme.textMuted
            opacity: bar.pressed || bar.containsMouse ? 1 : 0.5
        },
        // A mouse expects to drag the thumb, and to send it to where the track is pressed.
        MouseArea {
            id: bar

            readonly property real slack: 14
            readonly property real along: view.horizontal ? mouseX : mouseY
            // Where the thumb is held, from its start.
            property real grip

            function follow() {
                view.ScrollTo((along - grip) / (thumb.track - thumb.length))
            }

            visible: thumb.visible
            x: view.horizontal ? 0 : thumb.x - slack
            y: view.horizontal ? thumb.y - slack : 0
            width: view.horizontal ? view.width : thumb.thickness + 2 * slack
            height: view.horizontal ? thumb.thickness + 2 * slack : view.height
            hoverEnabled: true
            onPressed: {
                const held = along - thumb.offset
                grip = held >= 0 && held <= thumb.length ? held : thumb.length / 2
                follow()
            }
            onPositionChanged: if (pressed) follow()
        }
    ]
}
