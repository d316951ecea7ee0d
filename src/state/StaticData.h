#pragma once

#include "platform/storage/PackedText.h"

#include <QString>
#include <QVector2D>
#include <QVector3D>

/// The operations and values that every part of the app shares.
///
/// The clocks count local wall-clock time from 2018-01-01 00:00, not from 1970. A time text is
/// "dd-MM-yyyy, HH:mm:ss", written with the culture's time separator and read with either.
class StaticData {
public:
    StaticData() = delete;

    static int GetUnixTimeSeconds();
    /// 0 for a text that is no time text. Wider than the clock: stored dates can lie centuries away.
    static qint64 GetUnixTimeSeconds(const QString& time);
    static int GetUnixTimeMinutes();

    /// The time text of now, or of twice `steps` seconds ago.
    static QString GetTime(int steps = 0);
    /// The time text of a reading of the seconds clock.
    static QString GetTimeAt(qint64 seconds);
    /// The "yyyyMMddHHmmss" of a time text, taken by position. Throws std::out_of_range on a short text.
    static QString ConvertToIntegerFormat(const QString& time);

    /// UTF-8, gzip, Base64: the form in which bulky text travels.
    static QString CompressString(const QString& input);
    /// Throws FormatError, also when the text is longer than `mostBytes`.
    static QString DecompressString(const QString& compressedInput,
                                    qsizetype mostBytes = PackedText::mostUnpackedBytes);

    // What a new piece starts from.
    static constexpr float drumKitVolume = 1;
    static constexpr float drumKitPitch = 0;
    static constexpr float drumKitPan = 0;
    static constexpr float drumKitScale = 1;
    static constexpr float drumKitRotate = 0;
    /// No fixed order: a new piece goes on top of the others.
    static constexpr int drumKitOrder = -1;

    /// How long slides and popups take, in seconds.
    static constexpr float animationTime = 0.25f;

    // The drum surface measures these at its creation; the conversions below need them.
    /// Pixels in a world unit.
    static inline float screenToWorldScale = 0;
    static inline float screenWidth = 0;
    static inline float screenHeight = 0;
    /// The top right corner of the screen.
    static inline float maxWorldX = 0;
    static inline float maxWorldY = 0;

    /// Screen positions are pixels from the bottom left; the world's origin is the screen's centre.
    static QVector2D ScreenToWorldPointV2(QVector2D screen) {
        return {screen.x() / screenToWorldScale - maxWorldX, screen.y() / screenToWorldScale - maxWorldY};
    }
    static QVector2D ScreenToWorldPointV2(QVector3D screen) {
        return ScreenToWorldPointV2(screen.toVector2D());
    }
    static QVector3D ScreenToWorldPointV3(QVector2D screen) {
        return ScreenToWorldPointV2(screen).toVector3D();
    }
    static QVector3D ScreenToWorldPointV3(QVector3D screen) {
        return ScreenToWorldPointV2(screen).toVector3D();
    }
    static QVector2D WorldToScreenPoint(float x, float y) {
        return {(maxWorldX + x) * screenToWorldScale, (maxWorldY + y) * screenToWorldScale};
    }
};
