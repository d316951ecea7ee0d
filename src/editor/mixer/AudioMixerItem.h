#pragma once

#include "editor/mixer/AudioMixerKnob.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"

class DrumKit;

/// The mixer's strip for one piece. Its controls change the live piece at once; the preset is saved
/// when the play button or a reset button finds a change.
class AudioMixerItem : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, txVolume)
    LAYOUT_FIELD(Label*, txPitch)
    LAYOUT_FIELD(Label*, txPan)
    LAYOUT_FIELD(Slider*, sbVolume)
    LAYOUT_FIELD(AudioMixerKnob*, pitchKnob)
    LAYOUT_FIELD(AudioMixerKnob*, panKnob)
    LAYOUT_FIELD(Picture*, leftSpectrum)
    LAYOUT_FIELD(Picture*, rightSpectrum)

public:
    /// Where the strip of a slot begins in the row; for the number of strips, the row's width.
    static float SlotX(int slot);

    /// Binds the strip to the piece at `xIndex` in DrumManager::drumKits and puts it into a slot.
    void Show(int xIndex, int xOrderID);
    bool IsEmpty() const { return piece.isNull(); }

    /// These move the control too.
    void SetVolumeValue(float xValue);
    void SetPitchValue(float xValue);
    void SetPanValue(float xValue);

    /// These are what the controls report to.
    Q_INVOKABLE void SetVolume(float xValue);
    Q_INVOKABLE void SetPitch(float xValue);
    Q_INVOKABLE void SetPan(float xValue);

    Q_INVOKABLE void BtPlay();
    Q_INVOKABLE void BtResetVolumeAction();
    Q_INVOKABLE void BtResetPitchAction();
    Q_INVOKABLE void BtResetPanAction();

private:
    /// In hundredths: a finer change is not worth a save.
    struct Mix {
        float volume = 0;
        float pitch = 0;
        float pan = 0;

        bool operator==(const Mix&) const = default;
    };

    Mix CurrentMix() const;
    void PlaySpectrum();
    Routine ShowSpectrum(float left, float right, float seconds);

    QPointer<DrumKit> piece;
    Mix saved;
};
