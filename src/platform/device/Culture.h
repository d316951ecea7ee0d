#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

/// How the device's locale (Qt's default locale) writes numbers and times, and what it speaks.
/// Digits are ASCII and the calendar is the Gregorian one in every locale.
namespace Culture {
Q_NAMESPACE

// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Unknown
};
// clang-format on
Q_ENUM_NS(SystemLanguage)

SystemLanguage Language();
/// The enumerator's name, as "ChineseSimplified".
QString Name(SystemLanguage language);

/// '.' or ','.
QChar DecimalSeparator();
/// ':' or '.'.
QChar TimeSeparator();

/// Up to seven significant digits and no trailing zeros: "75", "-1", "0,3".
QString Number(float value);
/// In groups of three digits: "10,000", "10.000".
QString Grouped(qint64 value);
/// Exactly `decimals` decimals, and at least `wholeDigits` digits before them: "07,5".
QString Fixed(double value, int decimals, int wholeDigits = 1);
/// Writes `time` by a QDateTime pattern in which ':' stands for the time separator.
QString DateTime(const QDateTime& time, const QString& pattern);

} // namespace Culture
