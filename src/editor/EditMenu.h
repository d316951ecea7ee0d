#pragma once

#include "editor/BtPresetMenu.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slide.h"
#include "shell/language/NameLabel.h"
#include "state/StaticData.h"

/// The edit bar. It slides down into view, and aside for the chooser; palettes and chooser hang from it.
class EditMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Anchored positions: out of view, in view, and beside the chooser.
    LAYOUT_FIELD(QVector2D, topMenuHidePosition)
    LAYOUT_FIELD(QVector2D, topMenuShowPosition)
    LAYOUT_FIELD(QVector2D, topMenuTypePosition)
    LAYOUT_FIELD(QVector2D, topMenuNormalSize)
    LAYOUT_FIELD(QVector2D, topMenuTypeSize)
    LAYOUT_FIELD(BtPresetMenu*, presetMenu)
    LAYOUT_FIELD(NameLabel*, edit_title)
    LAYOUT_FIELD(Label*, edit_new_set)
    LAYOUT_FIELD(Label*, edit_load_set)
    LAYOUT_FIELD(Label*, edit_duplicate_set)
    OBSERVED_FIELD(bool, paletteOpen, PaletteOpen, false)

public:
    /// Called when the bar has slid out; not when Show comes before that.
    VoidDelegate OnHideFinished;

    void Show();
    void Hide();
    void SetDestroy() { Destroy(); }
    void ShowDrumSet() { sideways.In(); }
    void HideDrumSet() { sideways.Out(); }
    void SetLanguage();
    /// The current preset's name; nothing when there is none.
    void SetTitle();

    Q_INVOKABLE void CanvasManagerShowPlay();
    Q_INVOKABLE void CanvasManagerShowAudioMixer();
    Q_INVOKABLE void CanvasManagerShowPresetLoad();
    Q_INVOKABLE void CanvasManagerShowPresetNew();
    Q_INVOKABLE void CanvasManagerShowPresetDuplicate();
    Q_INVOKABLE void CanvasManagerShowDrumKitList();

protected:
    void OnCreate() override { Init(); }

private:
    /// Parks the bar out of view.
    void Init();
    void PlaceVertically(float share);
    void PlaceSideways(float share);

    Slide vertical{*this, StaticData::animationTime, [this](float share) { PlaceVertically(share); }};
    Slide sideways{*this, StaticData::animationTime, [this](float share) { PlaceSideways(share); }};
};
