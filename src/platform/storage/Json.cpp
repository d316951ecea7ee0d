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
char16_t EscapedUnit(QStringView json, qsizetype at) {
    constexpr int hexadecimal = 16;
    char16_t unit = 0;
    if (at + escapeLength <= json.size() && json[at] == u'\\' && json[at + 1] == u'u') {
        unit = static_cast<char16_t>(json.sliced(at + 2, 4).toUShort(nullptr, hexadecimal));
    }
    return unit;
}

bool IsBlank(QChar unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r';
}

/// The UTF-8 of a text as the parser reads it, a byte at a time, so that the text is not copied.
///
/// JSON can spell half a surrogate pair, for which the parser would refuse the whole text: such an
/// escape reads as that of U+FFFD, as a lone half of the text itself does. The white space between
/// tokens reads as one blank, since the parser keeps all that it reads from one token to the next.
class Utf8Bytes {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    Utf8Bytes(QStringView json, qsizetype at) : json(json), at(at) { Load(); }

    char operator*() const { return bytes[index]; }
    Utf8Bytes& operator++() {
        if (++index == count) {
            at += units;
            Load();
        }
        return *this;
    }
    bool operator==(const Utf8Bytes& other) const { return at == other.at && index == other.index; }

private:
    void Load() {
        index = 0;
        count = 0;
        units = 1;
        if (at >= json.size())
            return;
        const char16_t unit = json[at].unicode();
        if (unit == u'\\')
            return LoadEscape();
        if (unit == u'"')
            inString = !inString;
        if (!inString && IsBlank(unit)) {
            while (at + units < json.size() && IsBlank(json[at + units]))
                ++units;
            bytes[count++] = ' ';
            return;
        }
        char32_t point = unit;
        if (QChar::isHighSurrogate(unit) && at + 1 < json.size() && json[at + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(unit, json[at + 1].unicode());
            units = 2;
        } else if (QChar::isSurrogate(unit)) {
            point = QChar::ReplacementCharacter;
        }
        Put(point);
    }

    /// Whole, so that the backslash of an escaped backslash does not begin another escape.
    void LoadEscape() {
        const char16_t unit = EscapedUnit(json, at);
        if (QChar::isHighSurrogate(unit) && QChar::isLowSurrogate(EscapedUnit(json, at + escapeLength))) {
            units = 2 * escapeLength;
        } else if (QChar::isSurrogate(unit)) {
            units = escapeLength;
            for (const char c : std::string_view("\\ufffd"))
                bytes[count++] = c;
            return;
        } else {
            units = at + 1 < json.size() && json[at + 1].unicode() < 0x80 ? 2 : 1;
        }
        for (qsizetype i = 0; i < units; ++i)
            bytes[count++] = static_cast<char>(json[at + i].unicode());
    }

    void Put(char32_t point) {
        if (point < 0x80) {
            bytes[count++] = static_cast<char>(point);
        } else if (point < 0x800) {
            bytes[count++] = static_cast<char>(0xC0 | point >> 6);
            bytes[count++] = static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            bytes[count++] = static_cast<char>(0xE0 | point >> 12);
            bytes[count++] = static_cast<char>(0x80 | (point >> 6 & 0x3F));
            bytes[count++] = static_cast<char>(0x80 | (point & 0x3F));
        } else {
            bytes[count++] = static_cast<char>(0xF0 | point >> 18);
            bytes[count++] = static_cast<char>(0x80 | (point >> 12 & 0x3F));
            bytes[count++] = static_cast<char>(0x80 | (point >> 6 & 0x3F));
            bytes[count++] = static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    QStringView json;
    /// Where the units of `bytes` begin.
    qsizetype at;
    qsizetype units = 1;
    bool inString = false;
    std::array<char, 2 * escapeLength> bytes{};
    int count = 0;
    int index = 0;
};

std::string Beyond(const char* what, qsizetype most) {
    return "The text holds more " + std::string(what) + " than the " + std::to_string(most) +
           " that it can need";
}

/// Follows the strings and brackets of the text without building anything. Of a text that is not JSON
/// it may count wrongly, which the parser then finds.
void Measure(QStringView json, const Bounds& bounds) {
    if (json.size() > bounds.characters)
        throw FormatError(Beyond("characters", bounds.characters));
    int depth = 0;
    // Each value but the first of a list or object follows a comma.
    qsizetype values = 1;
    // Where the characters since the last string or punctuation begin.
    qsizetype token = 0;
    const auto endToken = [&](qsizetype at) {
        if (at - token > bounds.tokenCharacters)
            throw FormatError(Beyond("characters between strings and punctuation", bounds.tokenCharacters));
    };
    for (qsizetype at = 0; at < json.size(); ++at) {
        const char16_t unit = json[at].unicode();
        if (unit == u'"' || unit == u'[' || unit == u'{' || unit == u',' || unit == u':' || unit == u']' ||
            unit == u'}') {
            endToken(at);
            token = at + 1;
        }
        switch (unit) {
        case u'"': {
            const qsizetype start = at;
            while (++at < json.size() && json[at] != u'"')
                at += json[at] == u'\\' ? 1 : 0;
            if (at - start - 1 > bounds.stringCharacters)
                throw FormatError(Beyond("characters in a string", bounds.stringCharacters));
            token = at + 1;
            break;
        }
        case u'[':
        case u'{':
            if (++depth > bounds.depth)
                throw FormatError("The text nests deeper than " + std::to_string(bounds.depth) + " levels");
            [[fallthrough]];
        case u',':
            if (++values > bounds.values)
                throw FormatError(Beyond("values", bounds.values));
            break;
        case u']':
        case u'}':
            --depth;
            break;
        default:
            break;
        }
    }
    endToken(json.size());
}

} // namespace

Value Parse(const QString& text, const Bounds& bounds) {
    Measure(text, bounds);
    // The parser's own message quotes the input, which may be long and is a stranger's.
    Value value = Value::parse(Utf8Bytes(text, 0), Utf8Bytes(text, text.size()), nullptr, false);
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
