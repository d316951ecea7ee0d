#include "platform/storage/Utf8.h"

#include <QStringDecoder>

namespace Utf8 {

QByteArray Encode(const QString& text) {
    // Qt writes half a surrogate pair as '?', unless it goes by way of whole code points.
    if (text.isValidUtf16())
        return text.toUtf8();
    const std::u32string points = text.toStdU32String();
    return QString::fromStdU32String(U' ' + points).toUtf8().sliced(1);
}

QString Decode(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QStringLiteral("");
    // Qt drops one leading mark by default. Kept by the decoder itself, since adding it afterwards would
    // copy the whole text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

} // namespace Utf8
