#pragma once

#include "platform/storage/FormatError.h"
#include "platform/storage/Record.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <vector>

/// Records (Record.h), their members and lists of them as JSON. Member names are the keys.
namespace Json {

using Value = nlohmann::json;

/// What a text may hold before it is parsed. The tree of a hostile text can take fifty times its
/// size, so these are judged from the text alone.
struct Bounds {
    static constexpr qsizetype any = std::numeric_limits<qsizetype>::max();

    /// Characters of the whole text.
    qsizetype characters = any;
    /// Levels of arrays and objects. No record comes near it.
    int depth = 32;
    /// Values of any kind, arrays and objects included.
    qsizetype values = any;
    /// Characters of the longest string, as it is written in the text.
    qsizetype stringCharacters = any;
    /// Characters between two strings, brackets, commas or colons: a number, a flag or null, and the
    /// white space around it. No value of a record needs more than a few dozen, and the parser holds a
    /// token whole, twice over.
    qsizetype tokenCharacters = 100;
};

/// The bounds of the text that Read<T> takes. The answers of the web service narrow them, each beside
/// its type.
template <typename T>
inline constexpr Bounds boundsOf{};

/// Keys in member order and no white space. A null text is `null`; a float is the shortest text that
/// reads back the same, with ".0" when it is whole.
template <typename T>
QString Write(const T& value);

/// A key that is missing or null leaves its member at its default, and an unknown key is skipped.
/// A record that has `Cut()` has it called once its members are read. Throws FormatError, also for a
/// text beyond boundsOf<T>.
template <typename T>
T Read(const QString& text);

/// The two halves of Read, for a caller that looks at the parts one by one. Both throw FormatError.
Value Parse(const QString& text, const Bounds& bounds = {});
template <typename T>
T As(const Value& value);

namespace detail {

/// Members of one class see each other in any order, which the nesting of lists and records needs.
struct Writer {
    QByteArray out;

    void Put(bool value);
    void Put(int value);
    void Put(float value);
    void Put(const QString& text);
    template <typename T>
    void Put(const std::shared_ptr<T>& record) {
        Put(*record);
    }
    template <typename T>
    void Put(const std::vector<T>& list) {
        out += '[';
        for (const T& element : list) {
            Put(element);
            out += ',';
        }
        Close(']');
    }
    template <Record T>
    void Put(const T& record) {
        out += '{';
        T::Members(record, [this](const char* name, const auto& member) {
            out.append('"').append(name).append("\":");
            this->Put(member);
            out += ',';
        });
        Close('}');
    }
    /// The bracket takes the place of the last comma.
    void Close(char bracket);
};

struct Reader {
    static void Require(bool holds, const char* wanted, const Value& value);

    static void Get(const Value& value, bool& flag);
    static void Get(const Value& value, int& number);
    static void Get(const Value& value, float& number);
    static void Get(const Value& value, QString& text);
    template <typename T>
    static void Get(const Value& value, std::shared_ptr<T>& record) {
        record = std::make_shared<T>(As<std::remove_const_t<T>>(value));
    }
    template <typename T>
    static void Get(const Value& value, std::vector<T>& list) {
        Require(value.is_array(), "an array", value);
        for (const Value& element : value)
            list.push_back(As<T>(element));
    }
    template <Record T>
    static void Get(const Value& value, T& record) {
        Require(value.is_object(), "an object", value);
        T::Members(record, [&](const char* name, auto& member) {
            if (const auto found = value.find(name); found != value.end() && !found->is_null())
                Get(*found, member);
        });
        if constexpr (requires { record.Cut(); })
            record.Cut();
    }
};

} // namespace detail

template <typename T>
QString Write(const T& value) {
    detail::Writer writer;
    writer.Put(value);
    return QString::fromUtf8(writer.out);
}

template <typename T>
T Read(const QString& text) {
    return As<T>(Parse(text, boundsOf<T>));
}

template <typename T>
T As(const Value& value) {
    T result{};
    detail::Reader::Get(value, result);
    return result;
}

} // namespace Json
