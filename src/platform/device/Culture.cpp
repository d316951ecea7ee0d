/*
 * Maps the interface language to an enumerator, and writes numbers and times with the separators
 * of Qt's default locale. The writers format by fixed rules first and then swap single characters,
 * so the digits stay ASCII while the separators vary.
 */
#include "platform/device/Culture.h"

#include <QLocale>
#include <QMetaEnum>

#include <cmath>

namespace Culture {

SystemLanguage Language() {
    const QLocale spoken(QLocale().uiLanguages().value(0));
    switch (spoken.language()) {
    case QLocale::Chinese:
        // Chinese in any script but the traditional one counts as simplified.
        return spoken.script() == QLocale::TraditionalHanScript ? SystemLanguage::ChineseTraditional
                                                                : SystemLanguage::ChineseSimplified;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
        return SystemLanguage::Norwegian;
    case QLocale::Bosnian:
    case QLocale::Croatian:
    case QLocale::Serbian:
        return SystemLanguage::SerboCroatian;
    default:
        // Qt knows all the others by the same English names.
        const QByteArray name = QLocale::languageToString(spoken.language()).toLatin1();
        // The enumerators' spelling matters here: "French" is found by name, while a language
        // without an enumerator gives -1 and so Unknown.
        const int value = QMetaEnum::fromType<SystemLanguage>().keyToValue(name.constData());
        return value < 0 ? SystemLanguage::Unknown : static_cast<SystemLanguage>(value);
    }
}

QString Name(SystemLanguage language) {
    return QMetaEnum::fromType<SystemLanguage>().valueToKey(static_cast<int>(language));
}

QChar DecimalSeparator() {
    return QLocale().decimalPoint() == u',' ? u',' : u'.';
}

QChar TimeSeparator() {
    return QLocale().timeFormat(QLocale::ShortFormat).contains(".mm") ? u'.' : u':';
}

QString Number(float value) {
    // Adding zero turns a negative zero into the plain one.
    return QString::number(value + 0.0f, 'G', 7).replace(u'.', DecimalSeparator());
}

QString Grouped(qint64 value) {
    // English rules group by threes in every locale: 1234567 becomes 1,234,567 before the commas
    // are replaced.
    return QLocale(QLocale::English).toString(value).replace(u',', QLocale().groupSeparator());
}

QString Fixed(double value, int decimals, int wholeDigits) {
    // The decimal point takes one place of the width: 7.5 with one decimal and two whole digits is
    // padded to 4 characters, "07.5".
    const int width = wholeDigits + (decimals > 0 ? decimals + 1 : 0);
    QString digits = QString::number(std::abs(value), 'f', decimals).rightJustified(width, u'0');
    // The sign comes after the padding, so it takes no digit's place. It is tested on the rounded
    // digits: -0.04 with one decimal gives "0.0" without a minus.
    if (value < 0 && digits.toDouble() != 0)
        digits.prepend(u'-');
    return digits.replace(u'.', DecimalSeparator());
}

QString DateTime(const QDateTime& time, const QString& pattern) {
    // The C locale gives English names of months and days. A colon quoted as plain text in the
    // pattern is replaced too.
    return QLocale::c().toString(time, pattern).replace(u':', TimeSeparator());
}

} // namespace Culture
