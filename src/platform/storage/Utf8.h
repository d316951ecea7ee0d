#pragma once

#include <QString>

/// UTF-8 that loses nothing: a byte order mark is a character like any other, and what is malformed
/// becomes U+FFFD.
namespace Utf8 {

QByteArray Encode(const QString& text);
/// Never a null string.
QString Decode(QByteArrayView bytes);

} // namespace Utf8
