/*
 * Links the controls of one strip to a live piece, and draws the level bars while its sound plays.
 * A change goes from a control through SetVolume, SetPitch or SetPan to the piece and the text.
 * BtPlay then compares the mix with the saved one, saves if needed and plays. The piece is held
 * weakly: once it is gone, the strip counts as empty and its controls do nothing.
 */
#include "editor/mixer/AudioMixerItem.h"

#include "editor/mixer/Steps.h"
#include "engine/DrumManager.h"
#include "platform/device/Culture.h"
#include "state/StaticData.h"

namespace {

constexpr float inset = 16;
constexpr float slotWidth = 527;

float Hundredths(float value) {
    return NearestStep(value * 100);
}

} // namespace

float AudioMixerItem::SlotX(int slot) {
    // Slot 0 begins at 16 and slot 2 at 1070; a row of 3 strips is 1597 wide.
    return inset + static_cast<float>(slot) * slotWidth;
}

void AudioMixerItem::Show(int xIndex, int xOrderID) {
    piece = DrumManager::instance->drumKits.at(xIndex);
    // Read before the setters below write to the piece, so that it is the mix the strip started
    // from.
    saved = CurrentMix();
    SetVolumeValue(piece->volume);
    SetPitchValue(piece->pitch);
    SetPanValue(piece->pan);
    SetAnchoredPosition({SlotX(xOrderID), inset});
}

void AudioMixerItem::SetVolumeValue(float xValue) {
    sbVolume->SetValue(xValue);
    SetVolume(xValue);
}

void AudioMixerItem::SetPitchValue(float xValue) {
    // The knob does not report this, so the next call has to update piece and text.
    pitchKnob->SetValue(xValue);
    SetPitch(xValue);
}

void AudioMixerItem::SetPanValue(float xValue) {
    panKnob->SetValue(xValue);
    SetPan(xValue);
}

void AudioMixerItem::SetVolume(float xValue) {
    if (IsEmpty())
        return;
    piece->SetVolume(xValue);
    // The text comes from the slider, not from the argument, so SetVolumeValue has to move the
    // slider first.
    txVolume->SetText(Culture::Number(Hundredths(sbVolume->Value())));
}

void AudioMixerItem::SetPitch(float xValue) {
    if (IsEmpty())
        return;
    piece->SetPitch(xValue);
    txPitch->SetText(Culture::Number(xValue));
}

void AudioMixerItem::SetPan(float xValue) {
    if (IsEmpty())
        return;
    piece->SetPan(xValue);
    txPan->SetText(Culture::Number(xValue));
}

void AudioMixerItem::BtPlay() {
    if (IsEmpty())
        return;
    // The new mix replaces the saved one in the same step, so pressing play again without a change
    // saves nothing.
    if (const Mix mix = CurrentMix(); std::exchange(saved, mix) != mix)
        DrumManager::instance->SaveUpdatePreset();
    piece->PlaySoundA();
    PlaySpectrum();
}

void AudioMixerItem::BtResetVolumeAction() {
    SetVolumeValue(StaticData::drumKitVolume);
    BtPlay();
}

void AudioMixerItem::BtResetPitchAction() {
    SetPitchValue(StaticData::drumKitPitch);
    BtPlay();
}

void AudioMixerItem::BtResetPanAction() {
    SetPanValue(StaticData::drumKitPan);
    BtPlay();
}

AudioMixerItem::Mix AudioMixerItem::CurrentMix() const {
    return {Hundredths(piece->volume), Hundredths(piece->pitch), Hundredths(piece->pan)};
}

void AudioMixerItem::PlaySpectrum() {
    const auto level = [this](float sideFactor) {
        return std::clamp(sideFactor * piece->volume, 0.0f, 1.0f);
    };
    // An earlier run would still be writing to the same two bars.
    StopAllRoutines();
    // Pan weakens the opposite side: volume 0.8 and pan 0.5 give 0.4 left and 0.8 right. The sign
    // comes from the rounded mix, which BtPlay has just refreshed, so a pan that rounds to 0
    // counts as centred.
    StartRoutine(ShowSpectrum(level(saved.pan > 0 ? 1 - piece->pan : 1),
                              level(saved.pan < 0 ? 1 + piece->pan : 1), piece->ClipLengthA()));
}

Routine AudioMixerItem::ShowSpectrum(float left, float right, float seconds) {
    const double end = GameClock::Now() + seconds;
    while (GameClock::Now() < end) {
        // Falls evenly from 1 to 0: 0.5 seconds into a clip of 2, it is 0.75. A clip of length 0
        // never gets here, so nothing is divided by it.
        const auto share = static_cast<float>((end - GameClock::Now()) / seconds);
        leftSpectrum->SetFillAmount(left * share);
        rightSpectrum->SetFillAmount(right * share);
        co_await NextFrame();
    }
    leftSpectrum->SetFillAmount(0);
    rightSpectrum->SetFillAmount(0);
}
