#pragma once

#include "platform/scene/Fields.h"

#include <QQuickPaintedItem>

/// A round, flat portrait of a drummer at a drum of her country. The item should be square.
class DrummerPortrait : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Her drum: snare, timbal, darbuka, tabla, kendang or klong_yao. Any other name draws nothing.
    OBSERVED_FIELD(QString, drum, Drum, {})

public:
    explicit DrummerPortrait(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};
