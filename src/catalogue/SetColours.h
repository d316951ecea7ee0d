#pragma once

#include <QColor>

namespace SetColours {

/// The colour that the shells of the piece's set are known by; transparent for an unknown set.
QColor Of(const QString& drumKitId);

} // namespace SetColours
