#pragma once

#include "platform/scene/Delegates.h"
#include "shell/lists/ListCell.h"
#include "state/PresetV2.h"

#include <QColor>

#include <optional>

/// A card that shows an entry of `GameControl::activePresets` with a miniature of its pieces, which it
/// borrows from its PresetListPanel. CardFaceLayout draws it.
class PresetCard : public ListCell {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    /// The miniature stands around its centre. The card sizes it to hold all pieces, for the layout to fit.
    LAYOUT_FIELD(Node*, containerDrumkit)
    /// The colour of the set that the lowest piece is from; transparent without pieces.
    Q_PROPERTY(QColor tone MEMBER tone NOTIFY toneChanged)

public:
    /// Units of the container in a world unit.
    static constexpr float previewUnit = 48.5f;

    void SetLoadPresetDrumKit(VoidDelegatePresetLoad load) { loadPresetDrumKit = std::move(load); }
    void SetClearPresetDrumKit(VoidDelegateInteger clear) { clearPresetDrumKit = std::move(clear); }

    bool Shows(int item) const override;

signals:
    void toneChanged();

protected:
    /// Of a card that is shown.
    const PresetV2& Preset() const;
    /// Draws all but the miniature.
    virtual void Describe(const PresetV2& preset) = 0;

private:
    void Fill() final;
    void Vacate() final { clearPresetDrumKit(owner); }

    /// What Fill drew. Pieces never change, so the preset's value tells its whole look.
    std::optional<PresetV2> drawn;
    /// Names the card to the pool, which the item does not, since a card may follow its item elsewhere.
    const int owner = nextOwner++;
    static inline int nextOwner = 0;
    VoidDelegatePresetLoad loadPresetDrumKit;
    VoidDelegateInteger clearPresetDrumKit;
    QColor tone = Qt::transparent;
};
