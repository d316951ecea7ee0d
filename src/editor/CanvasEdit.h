#pragma once

#include "editor/DrumKitInfo.h"
#include "editor/DrumKitMenu.h"
#include "editor/DrumTypeMenu.h"
#include "editor/EditMenu.h"
#include "editor/OnDemand.h"
#include "engine/DrumKit.h"
#include "engine/DrumKitUI.h"
#include "shell/EditScreen.h"

#include <map>

/// The edit screen: it decides which of the editor's pieces are up, and owns them all.
///
/// Each is loaded when it is first needed and kept until the edit bar has slid out after Hide. One that
/// arrives is shown only if it is wanted at that moment.
class CanvasEdit : public EditScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What hangs from the edit bar: nothing, a palette, or a palette and the chooser.
    enum class EditStatus { edit = 1, drum_kit_menu, drum_set_menu };

    static inline QPointer<CanvasEdit> instance;

    void SetEdit() override;
    void Hide() override;
    EditStatus Status() const { return status; }

    /// Selects the piece at that position in DrumManager::drumKits: its ring and its panel come up.
    void ShowDrumKitInfo(int xIndex);
    void DrumKitUISetPosition(QVector2D xPosition);
    /// Another preset has become current while the editor is open.
    void ShowPresetName();

    // For the controls of the bar, the palettes and the chooser; so the bar exists.

    /// Opens the palette that was chosen last, or closes palette and chooser.
    void BtDrumKitAction();
    /// Opens or closes the chooser.
    void BtDrumSetAction();
    /// Changes to the palette of the set at that position in the catalogue.
    void ShowDrumKitMenu(int xIndex);
    /// Opens the palette that was chosen last, unless it is open.
    void ShowDrumKitMenu();
    /// Only moves the bar back from the chooser; the status stays.
    void HideDrumSet() { editMenu.Get()->HideDrumSet(); }

protected:
    void OnCreate() override { instance = this; }

private:
    using InfoPanelCache = std::map<QString, OnDemand<DrumKitInfo>>;

    void SetStatus(EditStatus value);
    void ShowDrumSet();
    void HideDrumKitMenu();
    void DestroyDrumKitMenu();
    void ShowRing();
    void ShowInfoPanel(const QString& drumKitId);
    void OnDrumKitInfoLoaded(const QString& drumKitId, DrumKitInfo& panel);
    void HideDrumKitInfo();
    void DestroyDrumKitInfo();
    void ClearSelection();
    /// Negative when nothing is selected, or the piece has left the surface.
    int SelectedIndex() const;
    void TearDown();

    OnDemand<EditMenu> editMenu;
    OnDemand<DrumTypeMenu> drumTypeMenu;
    OnDemand<DrumKitUI> drumKitUI;
    /// By the set's position in the catalogue.
    std::map<int, OnDemand<DrumKitMenu>> drumKitMenus;
    /// By `drumKitId`.
    InfoPanelCache drumKitInfos;

    EditStatus status = EditStatus::edit;
    /// Lasts for the whole run.
    int nowDrumKitMenu = 0;
    QPointer<DrumKit> selected;
};
