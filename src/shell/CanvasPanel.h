#pragma once

#include "platform/scene/Templates.h"
#include "shell/Panel.h"

/// The panel screen: the one road by which every panel and dialog opens and closes. Which template a
/// state shows and where its closing leads stands in PanelTable.cpp.
///
/// An opener returns at once and its panel appears in a later frame. It does nothing while another panel
/// is on its way, or when its own is open already.
class CanvasPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State nowPanel READ NowPanel NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool awaitingDownload READ IsAwaitingDownload NOTIFY changed)
    /// The parent of the panels.
    LAYOUT_FIELD(Node*, container)

public:
    // clang-format off
    enum class State {
        none, preset_new, custom_preset_load, preset_load_duplicate, preset_load_delete, preset_duplicate,
        drumkit_delete, drumkit_reset, credits, tutorial, audio_mixer, rate, recording_load, record_play,
        record_delete, record_rename, record_stop, main_menu, main_preset_load, main_online_preset_load,
        main_online_song_load, game_audio_mixer, game_settings
    };
    // clang-format on
    Q_ENUM(State)

    // From the editor.
    void ShowPresetNew() { Open(State::preset_new); }
    void ShowCustomPresetLoad() { Open(State::custom_preset_load); }
    void ShowPanelDuplicate() { Open(State::preset_duplicate); }
    void ShowDrumKitDelete(int index) { Open(State::drumkit_delete, {.index = index}); }
    void ShowDrumKitReset(int index) { Open(State::drumkit_reset, {.index = index}); }
    void ShowAudioMixer() { Open(State::audio_mixer); }

    // Over a list.
    void ShowPresetLoadDuplicate(const QString& presetKey) {
        Open(State::preset_load_duplicate, {.presetKey = presetKey});
    }
    void ShowPanelDelete(const QString& presetName, const QString& presetKey) {
        Open(State::preset_load_delete, {.presetName = presetName, .presetKey = presetKey});
    }
    void ShowRecordDelete(int recordId) { Open(State::record_delete, {.index = recordId}); }
    void ShowRecordRename(int recordId) { Open(State::record_rename, {.index = recordId}); }

    // From the play screen.
    void ShowGameMenu() { Open(State::main_menu); }
    void ShowRecorStop() { Open(State::record_stop); }

    // From the main menu and what it leads to.
    void ShowRecordingLoad() { Open(State::recording_load); }
    void ShowRecordPlay(int index) { Open(State::record_play, {.index = index}); }
    void ShowMainPresetLoad() { Open(State::main_preset_load); }
    void ShowMainOnlinePresetLoad() { Open(State::main_online_preset_load); }
    void ShowMainOnlineSongLoad() { Open(State::main_online_song_load); }
    void ShowGameAudioMixer() { Open(State::game_audio_mixer); }
    void ShowGameSettings() { Open(State::game_settings); }
    void ShowPanelCredits() { Open(State::credits); }
    void ShowPanelTutorial(bool isSetPlay) { Open(State::tutorial, {.isSetPlay = isSetPlay}); }
    void ShowPanelRate() { Open(State::rate); }

    /// Ends the wait for a download, given the position of the stored recording, or none when it failed.
    using DownloadEnd = std::function<void(std::optional<int> recordIndex)>;
    /// Shows a wait with a way back to the main menu; the browser calls it before it hides. The result
    /// opens the replay or the menu, and does nothing once the user has left the wait.
    [[nodiscard]] DownloadEnd AwaitDownload();

    /// Activates the host and makes it the screen that is shown.
    void ShowPanel();
    /// For CanvasManager, when it leaves this screen.
    void Hide();
    void HideToEdit();
    void HideToPlay();

    /// Has the preset list under a dialog read the library again.
    void RefreshPresetLoadData();
    Q_INVOKABLE void BtBackAction();

    /// Of the topmost panel; none between two panels.
    State NowPanel() const { return openings.empty() ? State::none : openings.back().state; }
    bool IsLoading() const { return load.IsPending(); }
    bool IsAwaitingDownload() const { return download != nullptr; }

signals:
    void changed();

protected:
    void OnFirstFrame() override;

private:
    struct Opening {
        State state;
        PanelArguments arguments;
        InstanceHandle handle;
    };

    void Open(State state, const PanelArguments& arguments = {});
    void Complete(const Opening& opening);
    void Close(State state, bool afterChoice);
    void ShowListAgain();
    Panel* Find(State state) const;

    /// From the bottom up: a list, and perhaps a dialog over it.
    std::vector<Opening> openings;
    InstanceHandle load;
    /// Lives as long as the user waits for a download, whose end watches it.
    std::unique_ptr<QObject> download;
};
