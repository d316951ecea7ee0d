#pragma once

#include <QString>

/// Numbers as they travel in texts: the same in every culture.
namespace Decimals {

/// Rounds to that many decimal places in double precision, halves to even: 0.0625 to three is 0.062.
double Round(float value, int places);

/// Reads a finite number with a decimal point; white space, a sign and an exponent are allowed.
/// Throws FormatError.
float Parse(const QString& text);

} // namespace Decimals
