/*
 * Loads panel templates one at a time and keeps the open ones as a stack. Open starts a load,
 * Complete puts the result on the stack and opens the panel, and Close takes it off and follows
 * the panel table to the next screen. A wait for a download is a state of its own beside the
 * stack, ended by the next Open or by Hide.
 */
#include "shell/CanvasPanel.h"

#include "platform/core/Log.h"
#include "shell/CanvasManager.h"
#include "shell/PanelTable.h"
#include "state/GameControl.h"

void CanvasPanel::OnFirstFrame() {
    if (GameControl::instance->IsTutorialShowOnStart())
        ShowPanelTutorial(true);
    else
        HideToPlay();
}

void CanvasPanel::ShowPanel() {
    SetActive(true);
    CanvasManager::instance->ShowPanel();
}

void CanvasPanel::Hide() {
    // Panels release themselves as they close; these are left only when a screen is forced over them.
    load.Release();
    // The member is emptied before the handles are released, so code that runs during a release
    // finds no panel open.
    for (const Opening& opening : std::exchange(openings, {}))
        opening.handle.Release();
    download.reset();
    SetActive(false);
    emit changed();
}

void CanvasPanel::HideToEdit() {
    CanvasManager::instance->ShowEdit();
}

void CanvasPanel::HideToPlay() {
    CanvasManager::instance->ShowPlay();
}

void CanvasPanel::RefreshPresetLoadData() {
    for (const State list : {State::custom_preset_load, State::main_preset_load}) {
        if (Panel* panel = Find(list))
            panel->RefreshData();
    }
}

void CanvasPanel::BtBackAction() {
    // A list must not close under the dialog that is about to open over it.
    if (IsLoading())
        return;
    // During a wait the way back is the menu, whose Open also ends the wait.
    if (IsAwaitingDownload())
        ShowGameMenu();
    else if (Panel* panel = Find(NowPanel()))
        Log::Guard([panel] { panel->OnBackKey(); });
}

CanvasPanel::DownloadEnd CanvasPanel::AwaitDownload() {
    ShowPanel();
    download = std::make_unique<QObject>();
    emit changed();
    // The callback watches the object in download. Once that is reset, replaced by a newer wait or
    // destroyed with this host, the pointer is null and the callback returns before it touches
    // this.
    return [this, wait = QPointer(download.get())](std::optional<int> recordIndex) {
        if (!wait)
            return;
        // Tests whether there is an index, not its value: 0 opens the first recording.
        if (recordIndex)
            ShowRecordPlay(*recordIndex);
        else
            ShowGameMenu();
    };
}

void CanvasPanel::Open(State state, const PanelArguments& arguments) {
    if (IsLoading() || Find(state))
        return;
    download.reset();
    ShowPanel();
    // State and arguments are captured by value, because the callback may run after the caller's
    // references are gone.
    load = Templates::instance->Instantiate({PanelRow::Of(state).templateName}, container, this,
                                            [this, state, arguments](const InstanceHandle& handle) {
                                                Complete({state, arguments, handle});
                                            });
    emit changed();
}

void CanvasPanel::Complete(const Opening& opening) {
    // Cleared first, so that IsLoading is false and the panel can call an opener from its own
    // Open.
    load = {};
    openings.push_back(opening);
    const State state = opening.state;
    auto* panel = opening.handle.Result<Panel>();
    if (!panel && opening.handle.Result())
        Log::Error(QStringLiteral("The layout %1 is not a panel").arg(PanelRow::Of(state).templateName));

    // The close paths are set before Open, so a panel may close itself from there.
    const bool shown = panel && Log::Guard([&] {
                           panel->SetClosePaths([this, state] { Close(state, false); },
                                                [this, state] { Close(state, true); });
                           panel->SetActive(true);
                           panel->Open(opening.arguments);
                       });
    // Not by ShowPlay, which could ask for the very prompt that has just failed.
    if (!shown)
        CanvasManager::instance->ShowPlayClean();
    emit changed();
}

void CanvasPanel::Close(State state, bool afterChoice) {
    // A second close of the same panel finds no opening and leads nowhere.
    const auto opening = std::ranges::find(openings, state, &Opening::state);
    if (opening == openings.end())
        return;
    opening->handle.Release();
    // Erased before the next step, since Open refuses a state that is still on the stack.
    openings.erase(opening);
    Templates::instance->UnloadUnusedAssets();
    emit changed();

    const PanelRow& row = PanelRow::Of(state);
    switch (afterChoice ? row.afterChoice : row.afterHide) {
    case PanelRow::Next::onward:
        return;
    case PanelRow::Next::edit:
        return HideToEdit();
    case PanelRow::Next::play:
        return HideToPlay();
    case PanelRow::Next::menu:
        return ShowGameMenu();
    case PanelRow::Next::settings:
        return ShowGameSettings();
    case PanelRow::Next::listBeneath:
        return ShowListAgain();
    }
}

void CanvasPanel::ShowListAgain() {
    // With the dialog erased, the list beneath is the last opening and is opened again with its
    // first arguments. An empty stack gives null here, so back() is not reached.
    if (Panel* list = Find(NowPanel()))
        list->Open(openings.back().arguments);
    else
        CanvasManager::instance->ShowPlayClean();
}

// Null when the state is not open, and also when its template holds no Panel.
Panel* CanvasPanel::Find(State state) const {
    const auto opening = std::ranges::find(openings, state, &Opening::state);
    return opening == openings.end() ? nullptr : opening->handle.Result<Panel>();
}
