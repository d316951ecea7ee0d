#pragma once

#include "platform/scene/SceneEvents.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

#include <memory>

/// One row of a file list: a folder or a sound file. It reads no files; it reports the user's choice.
class MyFileInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, txFileName)
    LAYOUT_FIELD(Node*, btOpen)
    LAYOUT_FIELD(Picture*, fileIcon)
    LAYOUT_FIELD(QString, icFolderBack)
    LAYOUT_FIELD(QString, icFolder)
    LAYOUT_FIELD(QString, icMp3)
    LAYOUT_FIELD(QString, icWav)
    /// With the path of the opened folder.
    LAYOUT_EVENT(ListStringEvent, openFolder)
    /// With the path of the file's folder, and its name.
    LAYOUT_EVENT(ListStringStringEvent, playMp3)
    Q_PROPERTY(float rowHeight MEMBER rowHeight CONSTANT)

public:
    static constexpr float rowHeight = 50;

    /// `path` holds the folder names from the root. The list and its rows share it: opening a folder
    /// appends to it.
    void Show(std::shared_ptr<QStringList> path, const QString& name, bool folder, int index);
    /// Marks the row as the way up to the parent folder.
    void SetFolderBack();
    Q_INVOKABLE void BtOpenAction();

private:
    std::shared_ptr<QStringList> folders = std::make_shared<QStringList>();
    QString fileName;
    bool isFolder = false;
};
