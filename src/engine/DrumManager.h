#pragma once

#include "catalogue/DrumKitList.h"
#include "engine/CanvasPlay.h"
#include "engine/DrumHit.h"
#include "engine/DrumKit.h"
#include "engine/DrumSticks.h"
#include "engine/EditGestures.h"
#include "engine/LivePieces.h"
#include "engine/ReplayCursor.h"
#include "engine/SoundVisual.h"
#include "engine/ZoneTable.h"
#include "platform/input/PlayerControls.h"
#include "state/DrumRecordV2.h"

/// The drum surface: it holds the live pieces and turns touches into sounds, edits and recordings.
///
/// A piece is named by its index in `drumKits`; an index that names none throws std::out_of_range.
class DrumManager : public Component, private PieceReceiver, private EditGestures::Target {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(DrumKitList*, drumKitList)
    /// The parent of the pieces.
    LAYOUT_FIELD(Node*, pieceLayer)
    LAYOUT_FIELD(DrumSticks*, drumSticks)
    LAYOUT_FIELD(DrumHit*, drumHit)
    LAYOUT_FIELD(SoundVisual*, soundVisual)
    LAYOUT_FIELD(CanvasPlay*, canvasPlay)

    LivePieces pieces;

public:
    /// Every finger plays; two fingers select, drag and pinch; touches are ignored.
    enum class Mode { play, edit, other };

    static inline QPointer<DrumManager> instance;
    /// The name of the preset that a change makes when the surface shows none, with every preset
    /// deleted. The app gives it a word of the current language.
    static inline std::function<QString()> newPresetName;

    /// The live pieces, in the order in which they arrived.
    const QList<DrumKit*>& drumKits = pieces.List();
    /// The piece that finger 1 holds in edit mode, or -1.
    int touchIndex = -1;
    /// Where finger 1 last was, in screen pixels, whatever the mode and whatever lies under it.
    QVector2D inputPosition1V2;

    /// The recording that was last made, or the one to replay.
    RecordingPtr recordData;
    /// Called 25 times a second while a replay runs.
    VoidDelegate RecordPlayUpdateMedia;
    /// Called when a replay has played its last touch.
    VoidDelegate RecordPlayMediaStop;

    // Modes. Entering play reads the effect settings anew; leaving edit lets go of the held piece.

    Mode NowMode() const { return nowMode; }
    void SetModePlay() { SetMode(Mode::play); }
    void SetModeEdit() { SetMode(Mode::edit); }
    void SetModeOther() { SetMode(Mode::other); }

    static float RadianToDegree(float radians) { return radians * 57.295776f; }

    // Playing.

    /// One live touch at a world position, made at that time of the game clock: the two corner buttons,
    /// else the piece under it.
    void OnPlayMode(QVector2D point, double time = GameClock::Now());
    /// Brings the touch zones up to date with the pieces.
    void GenerateGamePlay();

    // Presets. All but the first two save the player's files. Pieces arrive in later frames.

    void ClearDrumSet();
    /// The layout, with the pieces that are still loading or whose template failed to load.
    PresetKitList GetPresetKitChilds() const { return pieces.Layout(); }
    /// Makes the stored preset current and loads it; an unknown key changes nothing.
    void LoadPreset(const QString& xPresetKey);
    /// Stores a copy of that entry of `GameControl::activePresets`, makes it current and loads it.
    void LoadOnlinePreset(int xActiveOnlinePresetsID);
    /// Writes the layout into the preset that the surface shows; the pieces of a replay go nowhere.
    /// When it shows none, the layout becomes a new preset named `newPresetName`.
    void SaveUpdatePreset();
    /// Stores the layout as a new preset, which becomes current.
    void SaveNewPreset(const QString& xPresetName);
    void NewPreset(const QString& xPresetName);
    /// A copy of the current preset, which becomes current; with none, the layout is stored under
    /// that name.
    void SaveDuplicatePreset(const QString& xPresetName);
    /// A copy of that preset; the current one stays.
    void SaveDuplicatePreset(const QString& xPresetName, const QString& xPresetKey);
    /// When it is the one on the surface, the preset that is current afterwards takes its place.
    void DeletePreset(const QString& xPresetKey);

    // Editing one piece.

    /// Whether a new piece would be refused.
    bool IsFull() const { return pieces.IsFull(); }
    /// Loads a new piece on top of the others, by its catalogue indices; it arrives held and selected.
    void InitDefaultDrumKit(int xDrumSetIndex, int xDrumKitIndex, QVector2D xPos);
    /// Both save when the piece moved, and return its order afterwards.
    int OrderUp(int xIndex) { return StepOrder(xIndex, 1); }
    int OrderDown(int xIndex) { return StepOrder(xIndex, -1); }
    /// Both save.
    void ResetDrumKit(int xIndex);
    void DeleteDrumKit(int xIndex);
    /// Neither saves.
    void ChangeDrumKitAlt(int xIndex, int xAlt);
    void ChangeDrumKitMute(int xIndex, int xMute);
    /// Lets go of the held piece and clears the selection.
    void DrumKitUISetClear();

    // Recording.

    bool IsRecording() const { return take != nullptr; }
    void StartRecording();
    /// Leaves the recording in `recordData`.
    void StopRecording();
    /// Appends `recordData` to the stored recordings.
    void StopRecordingSaveData();

    // Replaying `recordData`. An `xValue` is a share of the replay's length.

    /// Puts the recording's pieces on the surface, and the current preset back.
    void RecordPlayShow() { RecordPlayShow(ReplayTouchesOf(*recordData)); }
    /// The same with its touches, made beforehand.
    void RecordPlayShow(std::vector<ReplayCursor::Touch> touches);
    /// Any thread may call this for a stored recording, which never changes.
    static std::vector<ReplayCursor::Touch> ReplayTouchesOf(const RecordedTouches& recording);
    void RecordPlayHide();
    // Each of these withdraws the strokes that were queued ahead of their times.
    void RecordPlayStart() { MoveReplay(&ReplayCursor::Start); }
    void RecordPlayPause() { MoveReplay(&ReplayCursor::Pause); }
    void RecordPlayPause(float xValue) {
        MoveReplay([xValue](ReplayCursor& cursor) { cursor.PauseAt(xValue); });
    }
    void RecordPlayStop() { MoveReplay(&ReplayCursor::Stop); }
    void RecordPlaySet(float xValue) {
        MoveReplay([xValue](ReplayCursor& cursor) { cursor.Seek(xValue, GameClock::Now()); });
    }
    void RecordPlayForward() {
        MoveReplay([](ReplayCursor& cursor) { cursor.SkipForward(); });
    }
    void RecordPlayBackward() { MoveReplay(&ReplayCursor::SkipBackward); }
    bool IsRecordPlay() const { return replay.IsRunning(); }
    /// The time of the game clock that counts as the replay's 0.
    double RecordPlayStartTime() const { return replay.StartTime(); }
    /// The time of the last touch.
    float RecordPlayMaxTime() const { return replay.Length(); }

signals:
    /// The menu button in the corner was touched.
    void menuWanted();
    /// The record button stopped a recording that holds touches, which is now in `recordData`.
    void recordingStopped();
    void backPressed();
    /// In edit mode a piece was touched, or arrived from a palette.
    void pieceSelected(int index);
    /// In edit mode a touch hit no piece.
    void selectionCleared();
    void heldPieceMoved(QVector2D position);
    /// SaveNewPreset has made a preset current.
    void presetMade();

protected:
    void OnCreate() override;
    void OnEnable() override { playerControls.Enable(); }
    void OnDisable() override { playerControls.Disable(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnStep() override;

private:
    void SetMode(Mode mode);
    void SetPlayEnvironment();
    void UnsetPlayEnvironment() { soundVisual->SetActive(false); }

    void SubscribeToInput();
    void Touch_started(int finger);
    Routine DelayTouch_started(int finger);
    void Touch_canceled(int finger);
    void Touch1Position_performed(InputAction::CallbackContext context);
    void InputBack_performed() { emit backPressed(); }
    EditGestures::Fingers EditFingers();

    enum class StrikeParts { all, sound, sight };

    /// Sounds what lies under the point, live or replayed, when due (see SoundPool::Play), and shows
    /// the stroke; it returns whether that was anything.
    bool Strike(QVector2D point, double due, StrikeParts parts = StrikeParts::all);
    void PlayReplay();
    void MoveReplay(void (ReplayCursor::*move)(double now)) {
        MoveReplay([move](ReplayCursor& cursor) { (cursor.*move)(GameClock::Now()); });
    }
    void MoveReplay(const std::function<void(ReplayCursor&)>& move);
    void ToggleRecording();
    float RecordedSeconds() const { return static_cast<float>(GameClock::Now() - recordStartTime); }

    void OpenPreset(PresetV2& preset);
    /// After the shown kit is deleted: in the next frame, the pieces of the kit that is current then.
    Routine ShowCurrentPieces();
    void LoadPieces(const PresetV2& preset);
    void LoadPiece(const PresetKitPtr& kit, bool isLoadPreset);
    void ReceivePiece(const PieceLoadRequest& request) override;
    void AddDrumKit(DrumKit& piece);
    void AddTouchDrumKit(DrumKit& piece);
    /// It is also held when finger 1 is down.
    void Select(int index);
    int StepOrder(int index, int step);

    bool IsPointerOverUI(QVector2D screenPosition) const override;
    void OnTouchBegan(QVector2D point) override;
    void OnTouchMoved(QVector2D delta) override;
    void OnTouchPinched(float factor, float degrees) override;
    void OnTouchEnded() override;

    PlayerControls playerControls;
    ZoneTable zones;
    EditGestures gestures{*this};
    ReplayCursor replay;
    Mode nowMode = Mode::play;
    /// The key of the stored preset whose pieces stand on the surface; none for those of a replay and
    /// for an empty library.
    std::optional<QString> shownPresetKey;
    bool showsReplay = false;
    /// A piece has been held since the last save; the end of a pinch may have let go of it.
    bool layoutTouched = false;
    /// The recording being made. A replay may be opened meanwhile, so it is not `recordData` alone.
    RecordingPtr take;
    double recordStartTime = 0;
    bool fixedUpdateTurn = true;
    bool stickEffectEnabled = false;
    bool touchEffectEnabled = true;
};
