#pragma once

#include "platform/core/Background.h"
#include "platform/core/BuildSettings.h"
#include "platform/scene/Component.h"
#include "state/DrumRecordV2.h"
#include "state/OnlinePages.h"
#include "state/PlayerSettings.h"

#include <functional>

class PulsaraSocialMedia;
class StateFiles;

/// All that the app remembers: the settings (PlayerSettings.h), the presets and the recordings. It
/// loads them at its creation, so others may use it from their first frame on.
class GameControl : public Component, public PlayerSettings {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<GameControl> instance;
    /// Makes `socialMedia`, whose class lies in a higher layer. The app sets it before the scene loads.
    static inline std::function<std::shared_ptr<PulsaraSocialMedia>()> makeSocialMedia;

    const bool isProduction = BuildSettings::Current().isProduction;
    DrumRecordV2 recordData;
    /// What the local or the online preset list shows, whichever filled it last.
    PresetList activePresets;
    /// What the online recordings browser shows.
    JsonOnlineRecordingListV2 onlineRecording;
    /// The client of the web service.
    std::shared_ptr<PulsaraSocialMedia> socialMedia;

    explicit GameControl(QQuickItem* parent = nullptr);
    ~GameControl() override;

    /// A save that fails leaves the old file whole and logs an error; it does not throw.
    void SaveData();
    void SavePlayerData();
    void SaveRecordData();

    /// Whether the rate prompt is due. When it is, this counts it and saves.
    bool IsShowPanelRate();
    /// Notes that the user has just left the rate prompt, which then rests for an hour.
    void SetRateTime();

    /// The stored presets, deleted ones included. New ones go in through AddPreset.
    PresetList& Presets() { return playerData.presets; }
    void SetPresets(PresetList presets) { playerData.presets = std::move(presets); }
    /// The first stored preset with that key, or -1.
    int GetPresetIndex(const QString& key) const;
    /// The preset with that key, or null. Old files can hold a key twice: a deleted preset then gives
    /// way to one that is not.
    PresetPtr FindPreset(const QString& key) const;

    /// The current preset: the one opened last of those that are not deleted. -1 when there is none.
    int GetNowPresetIndex() const;
    /// The same preset itself, or null.
    PresetPtr NowPreset() const;
    /// "-1" when there is no current preset.
    QString GetNowPresetKey() const;
    QString GetNowPresetName() const;

    /// Stamps a stored preset as opened now, or a second after all others if the clock is not past
    /// them yet. Does not save.
    void MakeCurrent(PresetV2& preset);
    /// Stores a new, copied or imported preset and returns the stored record. When its key is taken it
    /// gets that of the next free second. Neither makes it current nor saves.
    PresetPtr AddPreset(PresetV2 preset);
    /// Marks the preset deleted and saves. Throws std::out_of_range for an unknown key.
    void DeletePreset(const QString& key);

    /// Fills `activePresets` with the stored presets that are not deleted, the last opened first.
    void GenerateActivePreset();
    /// Appends a page of the web service to `activePresets`, with a console line for each of its faults.
    void GenerateOnlinePreset(const OnlinePresetPage& page);

    /// By index in `recordData`; both save. They throw std::out_of_range.
    void DeleteRecordData(int index);
    void RenameRecordData(int index, const QString& newName);
    /// Appends a page of the web service to `onlineRecording`, with a console line for each of its faults.
    void GenerateOnlineRecording(const OnlineRecordingPage& page);
    /// Appends a downloaded recording to `recordData`, stamped with this moment, logs its faults, and saves
    /// the record file, since a replay may last until the app is killed. A large recording takes longer
    /// than a frame to save, so that is done on the pool thread, whose result tells when.
    Background<bool> AddOnlineRecording(const DownloadedRecording& download);

protected:
    void OnCreate() override;

private:
    void LoadPlayerData();
    void LoadRecordData();
    void CreateFreshPlayerData();
    QString FreePresetKey() const;

    std::unique_ptr<StateFiles> files;
    /// The game clock when the user last left the rate prompt in this run.
    double rate_panel_show = -999;
};
