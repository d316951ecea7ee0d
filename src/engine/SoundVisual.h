#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

#include <array>

/// What the play screen shows beside the kit: two level bars that empty over the length of the last
/// sound, the record button with its clock, and the logo. It takes no touches.
class SoundVisual : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Picture*, soundVisual1)
    LAYOUT_FIELD(Picture*, soundVisual2)
    LAYOUT_FIELD(Label*, clock)
    /// Blinks behind the clock.
    LAYOUT_FIELD(QQuickItem*, background)
    OBSERVED_FIELD(bool, recording, Recording, false)
    /// Where the record key is drawn, in canvas units from the top left: over its zone.
    Q_PROPERTY(QRectF recordKeyFace READ RecordKeyFace CONSTANT)

public:
    /// Fills both bars; the first empties over `xTime` seconds, the second over two thirds of that.
    void ShowSoundVisual(float xTime);
    /// Empties them eight times as fast from here on.
    void MuteSoundVisual();

    void RecordStart();
    void RecordStop() { SetRecording(false); }
    /// One step of the blink, and the seconds that the recording has run.
    void Set(double xTime);

    static QRectF RecordKeyFace();

protected:
    void OnFirstFrame() override { ShowSoundVisual(0.5f); }
    void OnStep() override;

private:
    /// `place` is an index into `clockText`.
    void SetDigit(int place, int newValue);

    QString clockText = QStringLiteral("--:--");
    /// The share that each bar loses in a second; 0 once it is empty.
    std::array<float, 2> speeds{};
    std::size_t alphaIndex = 0;
};
