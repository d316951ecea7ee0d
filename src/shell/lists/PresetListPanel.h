#pragma once

#include "shell/lists/ListPanel.h"
#include "shell/lists/PresetCard.h"
#include "shell/lists/PreviewPool.h"

/// A list of `GameControl::activePresets`, on cards whose miniatures come from one pool.
class PresetListPanel : public ListPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")

public:
    void Hide() override;

protected:
    PresetListPanel() : ListPanel(cardGrid) {}

    /// MakeCells for a kind of PresetCard.
    template <typename Card>
    std::vector<Card*> MakeCards(const QString& layout) {
        std::vector<Card*> cards = MakeCells<Card>(layout);
        for (Card* card : cards)
            LendPreviewsTo(*card);
        return cards;
    }

    int ItemCount() const override;

private:
    void LendPreviewsTo(PresetCard& card);

    PreviewPool previews{this};
};
