/*
 * Decodes PNG and JPEG bytes and paints the result centred in the item, with its proportions kept.
 * Decode takes the format from the leading bytes and compares the longer side with the limit
 * before it reads the pixels. SetSprite stores an image and requests the repaint that paint then
 * carries out.
 */
#include "online/Photo.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

QImage Photo::Decode(const QByteArray& bytes) {
    constexpr int longestSide = 4096;
    // Left to itself, Qt would try every decoder that is installed.
    const QByteArray format = bytes.startsWith("\x89PNG")    ? "png"
                              : bytes.startsWith("\xff\xd8") ? "jpeg"
                                                             : "";
    if (format.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    return std::max(size.width(), size.height()) <= longestSide ? reader.read() : QImage();
}

void Photo::SetSprite(const QImage& image) {
    sprite = image;
    update();
}

void Photo::paint(QPainter* painter) {
    if (sprite.isNull())
        return;
    // A 400 by 200 image in a 100 by 100 item gets a place of 100 by 50, which starts 25 below the
    // top.
    QRectF place({}, QSizeF(sprite.size()).scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    // A painter only samples, which makes a large photo grainy.
    painter->drawImage(place,
                       sprite.scaled(place.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
