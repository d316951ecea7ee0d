#include "platform/storage/Json.h"

#include "platform/storage/Decimals.h"
#include "platform/storage/Utf8.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Json {
namespace {

constexpr qsizetype escapeLength = 6;

/// The UTF-16 unit whose escape begins at `at`, or 0.
std::uint16_t EscapedUnit(const QByteArray& json, qsizetype at) {
    constexpr int hexadecimal = 16;
    std::uint16_t unit = 0;
    if (at + escapeLength <= json.size() && json[at] == '\\' && json[at + 1] == 'u')
        std::from_chars(json.data() + at + 2, json.data() + at + escapeLength, unit, hexadecimal);
    return unit;
}

/// JSON can spell half a surrogate pair, for which the parser would refuse the whole text.
QByteArray WithoutLoneSurrogates(QByteArray json) {
    for (qsizetype at = json.indexOf('\\'); at >= 0; at = json.indexOf('\\', at + 2)) {
        const std::uint16_t unit = EscapedUnit(json, at);
        if (QChar::isHighSurrogate(unit) && QChar::isLowSurrogate(EscapedUnit(json, at + escapeLength)))
            at += escapeLength;
        else if (QChar::isSurrogate(unit))
            std::copy_n("\\ufffd", escapeLength, json.data() + at);
    }
    return json;
}

} // namespace

Value Parse(const QString& text) {
    const QByteArray bytes = WithoutLoneSurrogates(Utf8::Encode(text));
    // The parser's own message quotes the input, which may be long and is a stranger's.
    Value value = Value::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (value.is_discarded())
        throw FormatError("The text is not JSON");
    return value;
}

namespace detail {

void Writer::Put(bool value) {
    out += value ? "true" : "false";
}

void Writer::Put(int value) {
    out += QByteArray::number(value);
}

void Writer::Put(float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 64> digits;
    const char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
    out.append(digits.data(), end - digits.data());
    if (value == std::trunc(value))
        out += ".0";
}

void Writer::Put(const QString& text) {
    out += text.isNull() ? "null" : Value(Utf8::Encode(text).toStdString()).dump().c_str();
}

void Writer::Close(char bracket) {
    if (out.endsWith(','))
        out.chop(1);
    out += bracket;
}

void Reader::Require(bool holds, const char* wanted, const Value& value) {
    if (!holds)
        throw FormatError(std::string("The JSON has an unfit ") + value.type_name() + " in the place of " +
                          wanted);
}

// A database behind a service is loose about types: flags come as 0 and 1, numbers as texts and back.

void Reader::Get(const Value& value, bool& flag) {
    Require(value.is_boolean() || value.is_number(), "a flag", value);
    flag = value.is_boolean() ? value.get<bool>() : value.get<double>() != 0;
}

void Reader::Get(const Value& value, int& number) {
    bool valid = value.is_number();
    const double wide = valid ? value.get<double>() : As<QString>(value).toDouble(&valid);
    Require(valid && wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max(),
            "a whole number", value);
    number = static_cast<int>(wide);
}

void Reader::Get(const Value& value, float& number) {
    Require(value.is_number() || value.is_string(), "a number", value);
    number = value.is_number() ? value.get<float>() : Decimals::Parse(As<QString>(value));
    Require(std::isfinite(number), "a number", value);
}

void Reader::Get(const Value& value, QString& text) {
    if (value.is_null())
        return;
    Require(value.is_string() || value.is_number(), "a text or number", value);
    text = Utf8::Decode(value.is_string() ? value.get<std::string>() : value.dump());
}

} // namespace detail
} // namespace Json
