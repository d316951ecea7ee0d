/*
 * Tells GoogleTest how to print strings, byte arrays and 2D vectors when an assertion fails.
 */
#pragma once

#include <QString>
#include <QVector2D>

#include <ostream>

// How GoogleTest shows Qt's values.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << (text.isNull() ? "null" : '"' + text.toStdString() + '"');
}

// The listed characters stay as they are, so JSON remains readable, while control bytes show as
// %XX.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toPercentEncoding(" /%:,\"{}[]").constData() << '"';
}

inline void PrintTo(const QVector2D& vector, std::ostream* out) {
    *out << '(' << vector.x() << ", " << vector.y() << ')';
}
