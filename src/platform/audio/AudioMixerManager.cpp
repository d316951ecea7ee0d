/*
 * Keeps three effect flags and turns them into an index among eight groups.
 */
#include "platform/audio/AudioMixerManager.h"

#include <array>

void AudioMixerManager::Set(bool xBoolLow, bool xBoolReverb, bool xBoolChorus) {
    boolLow = xBoolLow;
    boolReverb = xBoolReverb;
    boolChorus = xBoolChorus;
}

AudioMixerGroup* AudioMixerManager::GetAudioMixerGroup() const {
    // The order must match the index below: low with chorus gives 4 + 1 = 5, lowChorus.
    const std::array groups{normal, chorus,    reverb,    reverbChorus,
                            low,    lowChorus, lowReverb, lowrReverbChorus};
    return groups[4 * boolLow + 2 * boolReverb + boolChorus];
}
