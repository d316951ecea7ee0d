#pragma once

#include <QString>

/// The price texts of affiliate products, read and written in the device's culture.
namespace Prices {

/// Allows white space around it, a leading sign, group separators and an exponent. Throws FormatError.
float Parse(const QString& text);

/// With group separators and two decimals, or none when both are 0: "1,250", "12.50". An ending of ".00"
/// or ",00" is understood in every culture. Throws FormatError, also for an exponent.
QString Format(const QString& text);

/// In whole percent of the normal price, as "25%"; halves go to the even neighbour.
QString Discount(float current, float normal);

} // namespace Prices
