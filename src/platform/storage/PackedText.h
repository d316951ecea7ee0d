#pragma once

#include "platform/storage/FormatError.h"

#include <QString>

/// A text as UTF-8, in one gzip member, in Base64. The empty text packs to the empty text.
namespace PackedText {

/// Packed text comes from the network, where a few bytes could unpack to any size.
constexpr qsizetype mostUnpackedBytes = qsizetype{16} * 1024 * 1024;

/// The same text always gives the same result, so packed texts can be compared.
QString Pack(const QString& text);
/// Throws FormatError, also for a stream that is cut short or unpacks to more than `mostBytes`.
QString Unpack(const QString& packed, qsizetype mostBytes = mostUnpackedBytes);

/// Strict, apart from white space. Throws FormatError.
QByteArray FromBase64(QStringView text);

} // namespace PackedText
