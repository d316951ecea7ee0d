#pragma once

#include "platform/scene/Templates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slide.h"
#include "shell/Panel.h"
#include "state/StaticData.h"

/// The mixer: a row with one strip for each live piece, drums first. The panel itself changes and saves
/// nothing; see AudioMixerItem.
class PanelAudioMixer : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, audio_mixer_title)
    /// The parent of the strips.
    LAYOUT_FIELD(Node*, audioMixerContent)
    LAYOUT_FIELD(Node*, btBack)
    /// The anchored positions between which the back button slides.
    LAYOUT_FIELD(QVector2D, btBackHide)
    LAYOUT_FIELD(QVector2D, btBackShow)

public:
    void Open(const PanelArguments& arguments) override;
    void Hide() override;

protected:
    void OnDestroy() override { ReleaseAsyncOperationHandles(); }

private:
    void Init() { slide.SetOut(); }
    void Show();
    void SetLanguage();
    void LoadAudioMixerItem(int index, int orderId);
    /// Also cancels the strips that are still loading.
    void ReleaseAsyncOperationHandles();
    void PlaceBackButton(float share);

    std::vector<InstanceHandle> mixerItems;
    Slide slide{*this, StaticData::animationTime, [this](float share) { PlaceBackButton(share); }};
};
