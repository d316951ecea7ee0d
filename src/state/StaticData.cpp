/*
 * Converts between the clock, time texts and second counts, and passes bulky text to PackedText.
 * Second counts and time texts both start from Epoch2018, so a text and a clock reading can be
 * compared. Reading a text goes through a shape check, then TimeFields and ValueOf, then a range
 * check, and last DaysFromCivil; the key format needs only the right length.
 */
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
    // The slices are fixed positions up to character 20, so the caller checks the length first.
    // The fields are views and must not outlive the text.
    explicit TimeFields(QStringView text)
        : day(text.sliced(0, 2)), month(text.sliced(3, 2)), year(text.sliced(6, 4)), hour(text.sliced(12, 2)),
          minute(text.sliced(15, 2)), second(text.sliced(18, 2)) {}

    QStringView day, month, year, hour, minute, second;
};

/// The number that a field of digits spells.
int ValueOf(QStringView digits) {
    int value = 0;
    for (const QChar digit : digits)
        value = value * 10 + (digit.unicode() - u'0');
    return value;
}

/// Days from 1970-01-01 to that day of the proleptic Gregorian calendar, for a year from 1 on.
qint64 DaysFromCivil(int year, int month, int day) {
    // January and February count as the end of the year before, which puts a leap day last and
    // keeps it from shifting other months.
    year -= month <= 2 ? 1 : 0;
    const int era = year / 400;
    const int yearOfEra = year - era * 400;
    // Months run from March as 0, so April gives (153 + 2) / 5 = 31 days before it.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64{era} * 146097 + dayOfEra - 719468;
}

int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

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
    // With both ends given, texts of different length compare unequal.
    return std::equal(text.begin(), text.end(), timeTextShape.begin(), timeTextShape.end(),
                      [](QChar actual, QChar wanted) {
                          // Only these ten digits pass, because ValueOf subtracts u'0' from each
                          // character.
                          if (wanted == '0')
                              return actual >= '0' && actual <= '9';
                          // The text may come from another culture.
                          return actual == wanted || (wanted == ':' && actual == '.');
                      });
}

} // namespace

int StaticData::GetUnixTimeSeconds() {
    // Seconds since 2018 fit an int until January 2086.
    return static_cast<int>(MillisecondsNow() / 1000);
}

qint64 StaticData::GetUnixTimeSeconds(const QString& time) {
    if (!HasTimeTextShape(time))
        return 0;
    // Worked out by hand, since lists of thousands of presets are sorted by these dates.
    const TimeFields fields(time);
    const int year = ValueOf(fields.year);
    const int month = ValueOf(fields.month);
    const int day = ValueOf(fields.day);
    const int hour = ValueOf(fields.hour);
    const int minute = ValueOf(fields.minute);
    const int second = ValueOf(fields.second);
    // The month is tested before DaysInMonth runs, since that indexes its table with month - 1. An
    // impossible date such as 30-02-2020 gives 0, the same as the first second of 2018.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return 0;
    constexpr qint64 epochDays = 17532; // 2018-01-01
    // "02-01-2018, 01:00:00" is one day and one hour in: 86400 + 3600 = 90000.
    return (DaysFromCivil(year, month, day) - epochDays) * 86400 + hour * 3600 + minute * 60 + second;
}

int StaticData::GetUnixTimeMinutes() {
    return static_cast<int>(MillisecondsNow() / 60'000);
}

QString StaticData::GetTime(int steps) {
    // Negative steps count as 0, and 3 steps go back 6 seconds.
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
    // Year first, so that keys sort by time as plain text: "05-03-2021, 14:07:09" becomes
    // "20210305140709".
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
