#pragma once

#include "platform/storage/nrbf/NrbfFormat.h"

#include <QByteArrayView>

#include <deque>
#include <vector>

namespace Nrbf {

/// The objects of a stream, checked and with their references resolved, but not yet given a meaning.
/// It points into the bytes that it was parsed from.
struct Graph {
    /// A member of an object, or elements of an array.
    struct Value {
        enum class Kind : std::uint8_t { nulls, object, primitive };

        Kind kind = Kind::nulls;
        PrimitiveType primitive = PrimitiveType::none;
        /// How many nulls, an index into `objects`, or the bits of the primitive.
        std::uint32_t data = 1;
    };

    struct Class {
        struct Member {
            std::string_view name;
            /// `none` for a member that holds an object.
            PrimitiveType primitive = PrimitiveType::none;
        };

        std::string_view name;
        std::vector<Member> members;
    };

    struct Object {
        enum class Kind : std::uint8_t { string, instance, primitiveArray, objectArray };

        Kind kind;
        /// Of a primitive array's elements.
        PrimitiveType primitive = PrimitiveType::none;
        /// Of an array.
        int length = 0;
        const Class* instanceOf = nullptr;
        /// Of a string or a primitive array.
        std::string_view bytes = {};
        /// Where the members of an instance or the elements of an object array begin in `values`.
        std::size_t firstValue = 0;
    };

    std::deque<Class> classes;
    std::vector<Object> objects;
    std::vector<Value> values;
    Value root;

    /// Reads up to the end record. Throws FormatError.
    explicit Graph(QByteArrayView bytes);
    Q_DISABLE_COPY_MOVE(Graph)
};

} // namespace Nrbf
