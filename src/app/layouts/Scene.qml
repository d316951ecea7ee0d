import QtQuick
import Pulsara.Platform
import Pulsara.State
import Pulsara.Catalogue
import Pulsara.Engine
import Pulsara.Shell
import Pulsara.Editor
import Pulsara.Online
import Pulsara.App

// The app's one scene, from back to front. First-frame callbacks run from the last child to the first.
Node {
    anchors.fill: parent

    DrumKitList {
        id: catalogue
    }
    DrumKitAudioSourceManager {}
    MediaPlay {}
    DrumSurfaceLayout {
        anchors.fill: parent
        drumKitList: catalogue
        canvasPlay: playScreen
    }
    CanvasPlayLayout {
        id: playScreen
    }
    CanvasEdit {
        id: editScreen
        anchors.fill: parent
    }
    CanvasPanelLayout {
        id: panelScreen
    }
    CanvasManager {
        canvasPlay: playScreen
        canvasEdit: editScreen
        canvasPanel: panelScreen
    }
    Quitting {}

    // Above every screen, wherever it stands in this list.
    SoundRecordLayout {
        anchors.fill: parent
        z: 1
    }
    StorageNoticeLayout {
        anchors.fill: parent
        z: 1
    }
    OutputNoticeLayout {
        z: 1
    }

    PulsaraPlayGames {}
    GoogleAdsManager {}
    SpriteDownloadManager {}

    MultiLanguageLayout {}

    // Last, and so created first.
    GameControl {}
}
