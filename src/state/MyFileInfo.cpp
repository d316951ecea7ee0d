/*
 * Shows one entry of a file list and reports a tap on it by event. The path list is shared, so a
 * tap changes it for its other holders too.
 */
#include "state/MyFileInfo.h"

void MyFileInfo::Show(std::shared_ptr<QStringList> path, const QString& name, bool folder, int index) {
    SetActive(true);
    SetAnchoredPosition({AnchoredPosition().x(), -rowHeight * static_cast<float>(index)});
    folders = std::move(path);
    fileName = name;
    isFolder = folder;

    if (isFolder)
        fileIcon->SetSprite(icFolder);
    else
        fileIcon->SetSprite(fileName.endsWith("wav") ? icWav : icMp3);
    btOpen->SetActive(!isFolder);
    txFileName->SetText(fileName);
}

// Takes effect only after Show, which sets the icon anew.
void MyFileInfo::SetFolderBack() {
    fileIcon->SetSprite(icFolderBack);
}

void MyFileInfo::BtOpenAction() {
    if (!isFolder) {
        Q_EMIT playMp3.raised(*folders, fileName);
        return;
    }
    // The "." row reports the path unchanged.
    if (fileName != ".")
        folders->append(fileName);
    Q_EMIT openFolder.raised(*folders);
}
