/*
 * Runs the edit screen out of pieces that are requested on demand and may arrive after the user
 * has moved on. Each callback therefore compares the newcomer with the present state before
 * showing it. The status governs the bar, the palettes and the chooser, while the selection
 * governs the ring and the info panels. Hide lets the bar slide out, and the end of that slide
 * releases everything.
 */
#include "editor/CanvasEdit.h"

#include "catalogue/PieceAssetTable.h"
#include "engine/DrumManager.h"

namespace {

template <typename Cache>
void HideAll(const Cache& cache) {
    for (const auto& [key, entry] : cache) {
        // An entry that is still loading has nothing to hide yet; its callback decides when it
        // arrives.
        if (auto* loaded = entry.Get())
            loaded->Hide();
    }
}

template <typename Cache>
void ReleaseAll(Cache& cache) {
    // The cache is emptied before the first release, so the loop runs over a map that nothing else
    // can reach.
    for (auto& [key, entry] : std::exchange(cache, {}))
        entry.Release();
}

/// For a screen piece that tidies up after itself. A load that is still under way is cancelled.
template <typename T>
void Dismiss(OnDemand<T>& entry) {
    if (T* loaded = entry.Get())
        loaded->SetDestroy();
    entry.Release();
}

} // namespace

void CanvasEdit::SetEdit() {
    SetActive(true);
    setEnabled(true);
    SetStatus(EditStatus::edit);
    editMenu.Request({"EditMenuLayout"}, this, [this](EditMenu& bar) {
        // Set before the bar is shown, because the end of its slide-out is what leads to TearDown.
        bar.OnHideFinished = [this] { TearDown(); };
        bar.Show();
    });
    ClearSelection();
    HideDrumKitMenu();
    if (DrumTypeMenu* chooser = drumTypeMenu.Get())
        chooser->Hide();
}

void CanvasEdit::Hide() {
    // While the bar slides out, touches already belong to the next screen.
    setEnabled(false);
    ClearSelection();
    // A bar that has not arrived cannot slide out and report its end, so the screen is torn down
    // at once.
    if (EditMenu* bar = editMenu.Get())
        bar->Hide();
    else
        TearDown();
}

void CanvasEdit::ShowDrumKitInfo(int xIndex) {
    // This must come first: SetEdit clears the selection and would drop the piece chosen below.
    SetEdit();
    // A position outside the list gives null, which leaves the editor open with nothing selected.
    selected = DrumManager::instance->drumKits.value(xIndex);
    if (!selected)
        return;
    ShowRing();
    ShowInfoPanel(selected->drumKitId);
}

void CanvasEdit::DrumKitUISetPosition(QVector2D xPosition) {
    if (DrumKitUI* ring = drumKitUI.Get())
        ring->SetPosition(xPosition);
}

void CanvasEdit::ShowPresetName() {
    if (EditMenu* bar = editMenu.Get())
        bar->SetTitle();
}

void CanvasEdit::BtDrumKitAction() {
    if (status == EditStatus::edit) {
        ShowDrumKitMenu();
    } else {
        SetStatus(EditStatus::edit);
        HideDrumKitMenu();
    }
    ClearSelection();
}

void CanvasEdit::BtDrumSetAction() {
    if (status == EditStatus::drum_set_menu)
        SetStatus(EditStatus::drum_kit_menu);
    else
        ShowDrumSet();
}

void CanvasEdit::ShowDrumKitMenu(int xIndex) {
    // Stored before the request, because an arriving palette compares its index with this one. If
    // set 3 is chosen and then set 5 while 3 is still loading, palette 3 arrives, finds 5 here and
    // stays hidden.
    nowDrumKitMenu = xIndex;
    HideDrumKitMenu();
    if (xIndex < 0 || xIndex >= std::ssize(DrumKitList::drumSetData))
        return;
    const Template layout{"DrumKitMenuLayout", {{"index", xIndex}}};
    drumKitMenus[xIndex].Request(layout, editMenu.Get(), [this](DrumKitMenu& palette) {
        // Any status but edit will do, since the palette stays up beneath the chooser.
        if (status != EditStatus::edit && palette.Index() == nowDrumKitMenu)
            palette.Show();
        else
            palette.Hide();
    });
}

void CanvasEdit::ShowDrumKitMenu() {
    if (status == EditStatus::drum_kit_menu)
        return;
    // The status has to change before the palette is requested, as the callback hides it while the
    // status is still edit.
    SetStatus(EditStatus::drum_kit_menu);
    ShowDrumKitMenu(nowDrumKitMenu);
}

void CanvasEdit::SetStatus(EditStatus value) {
    status = value;
    EditMenu* bar = editMenu.Get();
    // SetEdit calls this before it requests the bar, so there may be none yet. The status is kept
    // all the same, and returning here avoids HideDrumSet, which needs the bar.
    if (!bar)
        return;
    bar->SetPaletteOpen(status != EditStatus::edit);
    if (status == EditStatus::drum_set_menu)
        bar->ShowDrumSet();
    else
        HideDrumSet();
}

void CanvasEdit::ShowDrumSet() {
    SetStatus(EditStatus::drum_set_menu);
    drumTypeMenu.Request({"DrumTypeMenuLayout"}, editMenu.Get(), [this](DrumTypeMenu& chooser) {
        // The chooser may have been closed again while it was loading.
        if (status == EditStatus::drum_set_menu)
            chooser.Show(nowDrumKitMenu);
        else
            chooser.Hide();
    });
}

void CanvasEdit::HideDrumKitMenu() {
    HideAll(drumKitMenus);
}

void CanvasEdit::DestroyDrumKitMenu() {
    ReleaseAll(drumKitMenus);
}

void CanvasEdit::ShowRing() {
    drumKitUI.Request({DrumKitUI::layoutName}, DrumManager::instance, [this](DrumKitUI& ring) {
        // An index of zero or more also proves that `selected` is not null, so it can be used in
        // the next line.
        if (SelectedIndex() >= 0)
            ring.Show(selected->Position(), selected->SpriteRect());
        else
            ring.Hide();
    });
}

void CanvasEdit::ShowInfoPanel(const QString& drumKitId) {
    const std::optional<Template> layout = PieceAssetTable::Find(drumKitId, PieceAssetTable::Column::info);
    if (!layout)
        return;
    // Pieces with the same id share one panel, which is why Show is told the position of the
    // selected one.
    drumKitInfos[drumKitId].Request(
        *layout, this, [this, drumKitId](DrumKitInfo& panel) { OnDrumKitInfoLoaded(drumKitId, panel); });
}

void CanvasEdit::OnDrumKitInfoLoaded(const QString& drumKitId, DrumKitInfo& panel) {
    // If another kind of piece was selected during the load, this panel stays hidden in the cache
    // until its own piece is chosen.
    if (SelectedIndex() >= 0 && selected->drumKitId == drumKitId)
        panel.Show(SelectedIndex());
    else
        panel.Hide();
}

void CanvasEdit::HideDrumKitInfo() {
    HideAll(drumKitInfos);
}

void CanvasEdit::DestroyDrumKitInfo() {
    ReleaseAll(drumKitInfos);
}

void CanvasEdit::ClearSelection() {
    selected = nullptr;
    HideDrumKitInfo();
    if (DrumKitUI* ring = drumKitUI.Get())
        ring->Hide();
}

int CanvasEdit::SelectedIndex() const {
    // The guarded pointer turns null when the piece is destroyed; a piece that still exists but is
    // no longer in drumKits gives -1 through indexOf.
    return selected ? static_cast<int>(DrumManager::instance->drumKits.indexOf(selected.data())) : -1;
}

void CanvasEdit::TearDown() {
    // The palettes and the chooser hang from the bar, so they are released before it.
    DestroyDrumKitInfo();
    DestroyDrumKitMenu();
    Dismiss(drumKitUI);
    Dismiss(drumTypeMenu);
    Dismiss(editMenu);
    SetActive(false);
}
