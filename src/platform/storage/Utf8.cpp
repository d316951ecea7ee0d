#include "platform/storage/Utf8.h"

namespace Utf8 {

QByteArray Encode(const QString& text) {
    // Qt writes half a surrogate pair as '?', unless it goes by way of whole code points.
    if (text.isValidUtf16())
        return text.toUtf8();
    const std::u32string points = text.toStdU32String();
    return QString::fromStdU32String(U' ' + points).toUtf8().sliced(1);
}

QString Decode(QByteArrayView bytes) {
    constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.isEmpty())
        return QStringLiteral("");
    // Qt drops one leading mark.
    const QString text = QString::fromUtf8(bytes);
    return bytes.startsWith(byteOrderMark) ? QChar(QChar::ByteOrderMark) + text : text;
}

} // namespace Utf8
