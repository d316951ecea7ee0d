/*
 * Converts price texts between the device's culture and numbers. Parse and Format both send their
 * text through Invariant; Parse then makes a float of it, while Format rounds and groups the
 * digits as integers.
 */
#include "online/Prices.h"

#include "platform/device/Culture.h"
#include "platform/storage/Decimals.h"
#include "platform/storage/FormatError.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace Prices {
namespace {

/// The text with a decimal point and no group separators.
QString Invariant(const QString& text) {
    const QString trimmed = text.trimmed();
    const qsizetype decimals = trimmed.indexOf(Culture::DecimalSeparator());
    QString whole = decimals < 0 ? trimmed : trimmed.left(decimals);
    const QString separator = QLocale().groupSeparator();
    whole.remove(separator);
    // Where groups are parted by a fixed space, people type an ordinary one.
    if (separator.trimmed().isEmpty())
        whole = whole.simplified().remove(u' ');
    return decimals < 0 ? whole : whole + '.' + trimmed.mid(decimals + 1);
}

} // namespace

float Parse(const QString& text) {
    try {
        return Decimals::Parse(Invariant(text));
    } catch (const FormatError&) {
        throw FormatError("A product's price is not a number");
    }
}

QString Format(const QString& text) {
    // At most 15 digits before the point keep the thousandths within a qint64. The lookahead
    // demands a digit, so "." fails and ".5" passes.
    static const QRegularExpression form(R"(^([+-]?)(?=\.?\d)(\d{0,15})(?:\.(\d*))?([+-]?)$)");
    const bool endsInZeros = text.endsWith(".00") || text.endsWith(",00");
    // The ending goes first: where the point separates groups, "12.00" would otherwise become
    // 1200.
    const QRegularExpressionMatch parts = form.match(Invariant(endsInZeros ? text.chopped(3) : text));
    const QString sign = parts.captured(1) + parts.captured(4);
    if (!parts.hasMatch() || sign.size() > 1)
        throw FormatError("A product's price is not a plain decimal number");

    // Rounding goes by the digits: in binary, 1.005 lies below the half.
    const qint64 thousandths =
        (parts.captured(2) + parts.captured(3).leftJustified(3, u'0', true)).toLongLong();
    // "1.005" gives 1005 thousandths, and (1005 + 5) / 10 makes 101 cents. Digits after the third
    // are cut off, which cannot change this result.
    const qint64 cents = (thousandths + 5) / 10;
    // An amount that rounds to 0 loses its minus sign, as -0.004 does.
    QString price = (sign == "-" && cents != 0 ? "-" : "") + Culture::Grouped(cents / 100);
    if (cents % 100 != 0)
        price += Culture::DecimalSeparator() + QString::number(cents % 100).rightJustified(2, u'0');
    return price;
}

QString Discount(float current, float normal) {
    // A current price of 30 against 40 gives 25. A normal price of 0 gives NaN or an infinity,
    // which the branches below turn into text.
    const float percent = std::nearbyint((normal - current) * 100 / normal);
    if (std::isnan(percent))
        return "NaN%";
    if (std::isinf(percent))
        return percent < 0 ? "-∞%" : "∞%";
    return Culture::Fixed(percent, 0) + '%';
}

} // namespace Prices
