/*
 * Takes one picture of four file rows: the way back, a folder and two kinds of sound file. The
 * card is scaled by 2.25, from 900 by 280 to 2025 by 630, so that details can be seen.
 */
#include "state/MyFileInfo.h"
#include "support/Rig.h"

namespace {

using FileRowScreens = RigTest;

TEST_F(FileRowScreens, EveryKindOfRow) {
    LaunchPlatform();
    const auto rows = LoadLayout(R"(Node { anchors.fill: parent
        UiCard { anchors.centerIn: parent; width: 900; height: 280; scale: 2.25
            Node { anchors.fill: parent; anchors.margins: Theme.sheetPadding
                FileRowLayout {} FileRowLayout {} FileRowLayout {} FileRowLayout {} } } })")
                          ->findChildren<MyFileInfo*>();
    // All four rows share this one path list.
    const auto path = std::make_shared<QStringList>();
    rows[0]->Show(path, "..", true, 0);
    // Comes after Show, which first fills the row like that of any folder.
    rows[0]->SetFolderBack();
    rows[1]->Show(path, "Rehearsals", true, 1);
    rows[2]->Show(path, "Night groove.wav", false, 2);
    rows[3]->Show(path, "Backing track.mp3", false, 3);
    SaveScreenshot("file-rows");
}

} // namespace
