#pragma once

#include "platform/scene/Delegates.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "shell/language/NameLabel.h"
#include "shell/lists/ListCell.h"

/// A row that shows a recording, stored or online. RowFaceLayout draws it.
class RecordingRow : public ListCell {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    LAYOUT_FIELD(NameLabel*, txSongName)
    LAYOUT_FIELD(NameLabel*, txUserName)
    LAYOUT_FIELD(Label*, txSongLength)
    LAYOUT_FIELD(Picture*, imgPremium)

public:
    /// Gets the row's index.
    VoidDelegateInteger LoadRecordingEvent;

    Q_INVOKABLE void BtLoadAction() { Raise(LoadRecordingEvent); }

    /// Whole minutes and seconds, as "3:07". What is no length gives "0:00".
    static QString LengthText(double seconds);

protected:
    /// Fills the three labels. The names are given as they are stored.
    void Describe(const QString& name, const QString& userName, double seconds);
    /// For buttons: calls `event` with the row's index.
    void Raise(const VoidDelegateInteger& event) const;
};
