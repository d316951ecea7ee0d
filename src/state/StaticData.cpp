#include "state/StaticData.h"

#include "platform/core/Clocks.h"
#include "platform/device/Culture.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// Where the digits of a time text stand.
constexpr QStringView timeTextShape = u"00-00-0000, 00:00:00";

/// The fields of a text that is at least as long as a time text.
struct TimeFields {
    explicit TimeFields(QStringView text)
        : day(text.sliced(0, 2)), month(text.sliced(3, 2)), year(text.sliced(6, 4)), hour(text.sliced(12, 2)),
          minute(text.sliced(15, 2)), second(text.sliced(18, 2)) {}

    QStringView day, month, year, hour, minute, second;
};

QDateTime Epoch2018() {
    return {{2018, 1, 1}, {0, 0}, Qt::UTC};
}

qint64 MillisecondsNow() {
    return Epoch2018().msecsTo(WallClock::Now());
}

QString ToTimeText(const QDateTime& time) {
    return Culture::DateTime(time, QStringLiteral("dd-MM-yyyy, HH:mm:ss"));
}

bool HasTimeTextShape(const QString& text) {
    return std::equal(text.begin(), text.end(), timeTextShape.begin(), timeTextShape.end(),
                      [](QChar actual, QChar wanted) {
                          if (wanted == '0')
                              return actual >= '0' && actual <= '9';
                          // The text may come from another culture.
                          return actual == wanted || (wanted == ':' && actual == '.');
                      });
}

} // namespace

int StaticData::GetUnixTimeSeconds() {
    return static_cast<int>(MillisecondsNow() / 1000);
}

qint64 StaticData::GetUnixTimeSeconds(const QString& time) {
    if (!HasTimeTextShape(time))
        return 0;
    const TimeFields fields(time);
    const QDate day(fields.year.toInt(), fields.month.toInt(), fields.day.toInt());
    const QTime clock(fields.hour.toInt(), fields.minute.toInt(), fields.second.toInt());
    return day.isValid() && clock.isValid() ? Epoch2018().secsTo({day, clock, Qt::UTC}) : 0;
}

int StaticData::GetUnixTimeMinutes() {
    return static_cast<int>(MillisecondsNow() / 60'000);
}

QString StaticData::GetTime(int steps) {
    return ToTimeText(WallClock::Now().addSecs(-2 * qint64{std::max(steps, 0)}));
}

QString StaticData::GetTimeAt(qint64 seconds) {
    return ToTimeText(Epoch2018().addSecs(seconds));
}

QString StaticData::ConvertToIntegerFormat(const QString& time) {
    if (time.size() < timeTextShape.size())
        throw std::out_of_range('"' + time.toStdString() + "\" is too short for a date and time");
    const TimeFields fields(time);
    QString digits;
    for (QStringView field :
         {fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second})
        digits += field;
    return digits;
}

QString StaticData::CompressString(const QString& input) {
    return PackedText::Pack(input);
}

QString StaticData::DecompressString(const QString& compressedInput, qsizetype mostBytes) {
    return PackedText::Unpack(compressedInput, mostBytes);
}
