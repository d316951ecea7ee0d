// The drum surface's life cycle, its input and its play. Presets and edits are in DrumManagerEdit.cpp.

#include "engine/DrumManager.h"

#include "engine/CornerZones.h"

#include "engine/DrumKitAudioSourceManager.h"
#include "platform/input/Input.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/Stage.h"
#include "state/GameControl.h"
#include "state/StaticData.h"

namespace {

// Fills in the world bounds and the scale in pixels per world unit. With world 0 at the centre of
// the screen, half the height in pixels covers corner.y() units: a height of 1080 and a corner at
// y 5 give 540 / 5 = 108.
void MeasureScreen(const Camera& camera) {
    const QVector2D pixels(QPoint(camera.pixelWidth, camera.pixelHeight));
    const QVector2D corner = camera.ScreenToWorldPoint(pixels);
    const int wholePixelsAboveCentre = camera.pixelHeight / 2;
    StaticData::maxWorldX = corner.x();
    StaticData::maxWorldY = corner.y();
    StaticData::screenWidth = pixels.x();
    StaticData::screenHeight = pixels.y();
    StaticData::screenToWorldScale = static_cast<float>(wholePixelsAboveCentre) / corner.y();
}

} // namespace

void DrumManager::OnCreate() {
    instance = this;
    drumKitList->receiver = this;
    // Measured before the input is subscribed, because the touch handlers compare points with
    // these world bounds.
    MeasureScreen(Stage::instance->MainCamera());
    SubscribeToInput();
}

void DrumManager::OnFirstFrame() {
    MainLoop::instance->SetTargetFrameRate(120);
    SetMode(nowMode);
    LoadPreset(GameControl::instance->GetNowPresetKey());
}

void DrumManager::OnFrame() {
    if (replay.IsRunning() && replay.IsPastTheEnd()) {
        // The stop comes before the callback, so a callback that starts the replay again is not
        // undone by it.
        RecordPlayStop();
        if (RecordPlayMediaStop)
            RecordPlayMediaStop();
    } else {
        PlayReplay();
    }
}

// The sounds go to the sound pool ahead of their times, so that each is heard at its own time
// whatever the frames do; what is seen follows in the frame at which it is due.
void DrumManager::PlayReplay() {
    // At clock 12.00 this takes touches due up to 12.10. At 120 frames a second that is about 12
    // frames of slack before a late frame delays a sound.
    constexpr double soundAhead = 0.1;
    // A take may hold any number of touches at one time, and the mixer has a handful of streams.
    constexpr int mostAtOnce = 2 * DrumKitAudioSourceManager::streamCount;
    for (int count = 0; count < mostAtOnce; ++count) {
        const std::optional<ReplayCursor::Due> touch = replay.TakeAhead(GameClock::Now() + soundAhead);
        if (!touch)
            break;
        Strike(touch->point, touch->time, StrikeParts::sound);
    }
    // Sight is taken separately from sound, because the same touch may come up here as much as 0.1
    // s later. Strike does not use its time argument when it only draws.
    for (int count = 0; count < mostAtOnce; ++count) {
        const std::optional<QVector2D> point = replay.TakeDue(GameClock::Now());
        if (!point)
            break;
        Strike(*point, SoundPool::atOnce, StrikeParts::sight);
    }
}

// Up to 0.1 s of strokes may already be queued. Without the withdrawal they could still sound
// after a pause, or after a seek to another place.
void DrumManager::MoveReplay(const std::function<void(ReplayCursor&)>& move) {
    if (DrumKitAudioSourceManager::instance)
        DrumKitAudioSourceManager::instance->TakeBackQueued();
    move(replay);
}

void DrumManager::OnStep() {
    // The exchange returns the old turn and flips it, so steps 1, 3 and 5 go on and steps 2 and 4
    // return here.
    if (!std::exchange(fixedUpdateTurn, !fixedUpdateTurn))
        return;
    drumSticks->Age();
    if (replay.IsRunning() && RecordPlayUpdateMedia)
        RecordPlayUpdateMedia();
    if (IsRecording())
        soundVisual->Set(RecordedSeconds());
}

void DrumManager::SetMode(Mode mode) {
    if (nowMode == Mode::edit && mode != Mode::edit)
        gestures.Cancel();
    nowMode = mode;
    if (mode == Mode::play)
        SetPlayEnvironment();
    else
        UnsetPlayEnvironment();
}

void DrumManager::SetPlayEnvironment() {
    stickEffectEnabled = GameControl::instance->StickEffect();
    // This setting is stored as "switched off".
    touchEffectEnabled = !GameControl::instance->TouchEffect();
    soundVisual->SetActive(true);
}

void DrumManager::SubscribeToInput() {
    PlayerControls::PlayerActions& player = playerControls.Player();
    for (int finger = 0; finger < Input::fingerCount; ++finger) {
        player.Touch(finger).started.Subscribe([this, finger](auto) { Touch_started(finger); });
        player.Touch(finger).canceled.Subscribe([this, finger](auto) { Touch_canceled(finger); });
    }
    player.Position1().performed.Subscribe([this](auto context) { Touch1Position_performed(context); });
    player.Back().performed.Subscribe([this](auto) { InputBack_performed(); });
}

void DrumManager::Touch_started(int finger) {
    const QVector2D position = playerControls.Player().Position(finger).ReadValue();
    // Positions are pixel centres, so an x of 0 means that the press has come ahead of its position.
    if (position.x() == 0)
        StartRoutine(DelayTouch_started(finger));
    else if (nowMode == Mode::play)
        OnPlayMode(StaticData::ScreenToWorldPointV2(position), Input::instance->PressTime(finger));
    else if (nowMode == Mode::edit && finger == 0)
        gestures.PressFirst(EditFingers());
    else if (nowMode == Mode::edit && finger == 1)
        gestures.PressSecond(EditFingers());
}

// Enters Touch_started afresh, so it waits another frame for as long as x is still 0, and a press
// that waited is handled in the mode of the later frame.
Routine DrumManager::DelayTouch_started(int finger) {
    co_await NextFrame();
    Touch_started(finger);
}

void DrumManager::Touch_canceled(int finger) {
    if (nowMode == Mode::edit && finger == 0)
        gestures.ReleaseFirst();
    else if (nowMode == Mode::edit && finger == 1)
        gestures.ReleaseSecond(EditFingers());
}

void DrumManager::Touch1Position_performed(InputAction::CallbackContext context) {
    inputPosition1V2 = context.ReadValue();
    if (nowMode == Mode::edit)
        gestures.MoveFirst(EditFingers());
}

EditGestures::Fingers DrumManager::EditFingers() {
    return {inputPosition1V2, playerControls.Player().Position2().ReadValue()};
}

// The button tests count from the left edge, at -maxWorldX: with maxWorldX 9, a button ending at 2
// reaches to x -7. Recorded times are held at 0 or above: a press made at 12.48 but handled after
// a start at 12.50 would otherwise be stored as -0.02.
void DrumManager::OnPlayMode(QVector2D point, double time) {
    if (point.y() > StaticData::maxWorldY - CornerZones::height &&
        point.x() < CornerZones::recordEnd - StaticData::maxWorldX) {
        if (point.x() >= CornerZones::menuEnd - StaticData::maxWorldX)
            return ToggleRecording();
        // While a recording runs, the menu part of the corner falls through to Strike and plays
        // whatever piece lies there.
        if (!IsRecording())
            return emit menuWanted();
    }
    // The sound comes first: the recording's lists may have to grow. A live stroke sounds as late
    // after its touch as the metronome after its beat, so the two keep together.
    if (Strike(point, time) && IsRecording())
        take->AddTouch(point.x(), point.y(), static_cast<float>(std::max(time - recordStartTime, 0.0)));
}

// A muting touch also returns true, so OnPlayMode records it and a replay can repeat it. A miss
// returns false and moves no stick.
bool DrumManager::Strike(QVector2D point, double due, StrikeParts parts) {
    const TouchZone* zone = zones.HitTest(point);
    if (!zone)
        return false;

    // The index dates from the last GenerateGamePlay. A change to the list without a rebuild could
    // make it name another piece, or make At throw.
    DrumKit& piece = pieces.At(zone->pieceIndex);
    const bool sound = parts != StrikeParts::sight;
    const bool sight = parts != StrikeParts::sound;
    if (const ZonePart part = zone->PartAt(point); part == ZonePart::mute) {
        if (sound)
            piece.MuteSound(due);
        if (sight)
            soundVisual->MuteSoundVisual();
    } else {
        if (sound)
            piece.Sound(part, due);
        if (sight) {
            piece.ShowStroke();
            soundVisual->ShowSoundVisual(piece.ClipLength(part));
        }
    }
    // A replayed touch passes through Strike twice. Returning on the sound pass lets the sticks'
    // turn move once per touch.
    if (!sight)
        return true;
    drumSticks->Strike(point, stickEffectEnabled);
    if (touchEffectEnabled)
        drumHit->ShowDrumHit(point);
    return true;
}

// Rebuilt from nothing because each zone carries its piece's index in the list: once piece 2 of 0
// to 4 is removed, the former 3 and 4 answer to 2 and 3.
void DrumManager::GenerateGamePlay() {
    zones.Clear();
    for (int index = 0; index < drumKits.size(); ++index)
        zones.Add(drumKits[index]->Placement(), index);
}

void DrumManager::ToggleRecording() {
    if (!IsRecording())
        return StartRecording();
    StopRecording();
    if (recordData->TouchCount() > 0)
        emit recordingStopped();
}

void DrumManager::StartRecording() {
    const PresetPtr preset = GameControl::instance->NowPreset();
    if (!preset)
        return;
    recordStartTime = GameClock::Now();
    // Both names share one object at first. Opening a replay may point recordData elsewhere, while
    // touches go on into take.
    recordData = take = std::make_shared<DrumRecordDataV2>(*preset);
    soundVisual->RecordStart();
    canvasPlay->RecordingHide();
}

void DrumManager::StopRecording() {
    if (!IsRecording())
        return;
    // Points recordData back at the take and empties take, which is what turns IsRecording off.
    // RecordedSeconds needs only recordStartTime, so it still works on the next line.
    recordData = std::exchange(take, nullptr);
    recordData->time = RecordedSeconds();
    soundVisual->RecordStop();
    canvasPlay->Show();
}

void DrumManager::StopRecordingSaveData() {
    if (!recordData)
        return;
    GameControl::instance->recordData.AddDrumRecordData(recordData);
    GameControl::instance->SaveData();
}

void DrumManager::RecordPlayShow(std::vector<ReplayCursor::Touch> touches) {
    ClearDrumSet();
    // Set after ClearDrumSet, which resets it. While it is true, SaveUpdatePreset writes nothing.
    showsReplay = true;
    LoadPieces(*recordData->preset);
    replay.Load(std::move(touches), GameClock::Now());
}

// One touch is spread over three lists at the same index, so each must hold at least TouchCount
// entries.
std::vector<ReplayCursor::Touch> DrumManager::ReplayTouchesOf(const RecordedTouches& recording) {
    std::vector<ReplayCursor::Touch> touches;
    const int count = recording.TouchCount();
    touches.reserve(count);
    for (int i = 0; i < count; ++i)
        touches.push_back({{recording.touchWorldX[i], recording.touchWorldY[i]}, recording.touchTime[i]});
    return touches;
}

void DrumManager::RecordPlayHide() {
    RecordPlayStop();
    // With every preset deleted, nothing takes the place of the recording's pieces.
    ClearDrumSet();
    LoadPreset(GameControl::instance->GetNowPresetKey());
}
