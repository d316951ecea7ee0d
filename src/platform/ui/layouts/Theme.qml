pragma Singleton
import QtQuick

// Every colour, radius and type size of the app. Lengths are canvas units.
QtObject {
    readonly property color stageDark: "#0b0c0f"
    readonly property color stageLight: "#2b2f38"
    readonly property color dim: "#b8050608"
    readonly property color panel: "#1d2027"
    readonly property color well: "#14161b"
    readonly property color control: "#2e323c"
    readonly property color outline: "#3a3f4b"
    // What floats over the kit.
    readonly property color glass: "#d924272f"
    readonly property color glassEdge: "#24ffffff"
    readonly property color text: "#eef0f3"
    readonly property color textMuted: "#9aa1ad"
    readonly property color accent: "#ffb340"
    readonly property color textOnAccent: "#1a1407"
    readonly property color danger: "#ff4d4f"
    // The lit edge of a knob or a fader's cap, and the bar of a level meter.
    readonly property color capLight: "#6a7182"
    readonly property color meter: "#5fd68b"
    // Laid over a control under the pointer, and while it is pressed.
    readonly property color hoverVeil: "#14ffffff"
    readonly property color pressVeil: "#40ffffff"
    // Around a fingertip in a drawing.
    readonly property color touchGlow: "#70ffb340"
    // Of a colour that stands behind an icon of the same colour.
    readonly property real washOpacity: 0.14

    readonly property real panelRadius: 40
    readonly property real tileRadius: 32
    readonly property real controlRadius: 24
    readonly property real outlineWidth: 2

    readonly property real touchTarget: 112
    readonly property real gap: 24
    readonly property real smallGap: 16
    readonly property real margin: 48
    readonly property real largeTouchTarget: 128
    // Around a full-screen sheet, inside it, and inside a dialog.
    readonly property real sheetMargin: 32
    readonly property real sheetPadding: 40
    readonly property real dialogPadding: 64

    readonly property string fontFamily: "Noto Sans"
    readonly property string arabicFamily: "Noto Sans Arabic"
    readonly property string chineseFamily: "Noto Sans CJK SC"
    readonly property string hindiFamily: "Noto Sans Devanagari"
    readonly property string japaneseFamily: "Noto Sans CJK JP"
    readonly property string koreanFamily: "Noto Sans CJK KR"
    readonly property string thaiFamily: "Noto Sans Thai"
    readonly property string flagFamily: "Noto Color Emoji"
    readonly property string iconFamily: "Material Icons"
    readonly property int titleSize: 64
    // Room for one line of a title in Arabic letters, the tallest.
    readonly property real titleHeight: 136
    readonly property int headingSize: 52
    readonly property int buttonSize: 46
    readonly property int bodySize: 42
    readonly property int captionSize: 34
    readonly property int noteSize: 30
    readonly property int smallestSize: 22
    readonly property int iconSize: 64
    readonly property int smallIconSize: 48
    readonly property int largeIconSize: 80
}
