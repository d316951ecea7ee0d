#pragma once

#include "platform/scene/Component.h"

/// Fetches images from the web and keeps their bytes for the rest of the run.
class SpriteDownloadManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<SpriteDownloadManager> instance;

    /// Calls back at once for an address that was fetched before, else when it has been. A download
    /// that fails logs one line and calls nothing; so does an address that is neither http nor https.
    void SetImage(const QString& xUrl, const VoidDelegateByte& xVoidDelegateByte);

protected:
    void OnCreate() override;

private:
    Routine DownloadAndSetImage(QString xUrl, VoidDelegateByte xVoidDelegateByte);

    /// By address.
    std::map<QString, QByteArray> imageData;
};
