#pragma once

#include "platform/ui/Label.h"
#include "state/Names.h"

/// Shows a name that a user gave, here or on another device: of a kit, a recording or a user. It passes
/// the name through `UnicodeReplacer` and cuts it, and ShownName draws nothing beyond its sides, nor
/// further above or below than two stacked marks reach, whichever font draws a character. Every screen
/// that shows such a name shows it in one of these.
class NameLabel : public Label {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows `name` cut to `limit` UTF-16 units, within `pattern` ("%1" is the name). A name that is
    /// null or empty shows nothing, nor the pattern.
    void SetName(const QString& name, qsizetype limit = Names::mostCharacters,
                 const QString& pattern = QStringLiteral("%1"));

private:
    // A name that was not filtered cannot be set from outside.
    using Label::SetText;
};
