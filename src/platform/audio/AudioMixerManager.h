#pragma once

#include "platform/scene/Component.h"

/// Names an output group that a layout offers to route sounds through.
class AudioMixerGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
};

/// Picks one of eight output groups by three effect flags.
class AudioMixerManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    OPTIONAL_LAYOUT_FIELD(AudioMixerGroup*, normal, nullptr)
    OPTIONAL_LAYOUT_FIELD(AudioMixerGroup*, low, nullptr)
    OPTIONAL_LAYOUT_FIELD(AudioMixerGroup*, reverb, nullptr)
    OPTIONAL_LAYOUT_FIELD(AudioMixerGroup*, chorus, nullptr)
    OPTIONAL_LAYOUT_FIELD(AudioMixerGroup*, lowReverb, nullptr)
    OPTIONAL_LAYOUT_FIELD(AudioMixerGroup*, lowChorus, nullptr)
    OPTIONAL_LAYOUT_FIELD(AudioMixerGroup*, reverbChorus, nullptr)
    OPTIONAL_LAYOUT_FIELD(AudioMixerGroup*, lowrReverbChorus, nullptr)

public:
    void Set(bool xBoolLow, bool xBoolReverb, bool xBoolChorus);
    /// Null when the layout left that group out.
    AudioMixerGroup* GetAudioMixerGroup() const;

protected:
    void OnFirstFrame() override { Set(false, false, false); }

private:
    bool boolLow = false;
    bool boolReverb = false;
    bool boolChorus = false;
};
