#pragma once

#include "platform/scene/Node.h"

/// A plain text with a font and a direction. UiLabel and UiParagraph draw it.
class Label : public Node {
    Q_OBJECT
    QML_ELEMENT
    OBSERVED_FIELD(QString, text, Text, {})
    /// A font family; empty is the theme's.
    OBSERVED_FIELD(QString, fontFamily, FontFamily, {})
    OBSERVED_FIELD(bool, rightToLeft, RightToLeft, false)
};
