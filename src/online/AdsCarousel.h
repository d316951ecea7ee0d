#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Picture.h"

/// Shows the app's own advertisements in turn, opens their link on a tap, and tells the analytics of
/// each tap and of how long it stood. Once deactivated it stays on the picture that it had.
class AdsCarousel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Tells the carousels apart in the names of their events.
    enum AdsPosition { A, B, C, D };
    Q_ENUM(AdsPosition)

    LAYOUT_FIELD(Picture*, image)
    LAYOUT_FIELD(QStringList, sprites)
    LAYOUT_FIELD(QString, uri)
    LAYOUT_FIELD(AdsPosition, adsPosition)
    /// Seconds for each picture; read on the first frame.
    OPTIONAL_LAYOUT_FIELD(float, timer, 3)

public:
    Q_INVOKABLE void AdsAction();
    /// The position's letter, "a" to "d".
    QString GetIndex() const;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void ChangeImage(int xStatus);
    Routine ChangeTimer(float interval);
    void Report(const QString& what, const QVariantMap& values = {}) const;

    /// The index of the picture shown.
    int status = 0;
    double startTime = 0;
};
