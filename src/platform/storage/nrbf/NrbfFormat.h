#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>

/// The codes of the published format, as far as a stream of plain records can hold them.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

enum class RecordType : std::uint8_t {
    header = 0,
    classWithId = 1,
    systemClassWithMembersAndTypes = 4,
    classWithMembersAndTypes = 5,
    string = 6,
    binaryArray = 7,
    typedPrimitive = 8,
    reference = 9,
    null = 10,
    end = 11,
    library = 12,
    shortNullRun = 13,
    longNullRun = 14,
    primitiveArray = 15,
    objectArray = 16,
    stringArray = 17,
};

enum class BinaryType : std::uint8_t {
    primitive,
    string,
    object,
    systemClass,
    libraryClass,
    objectArray,
    stringArray,
    primitiveArray,
};

enum class PrimitiveType : std::uint8_t { none = 0, boolean = 1, int32 = 8, single = 11 };

/// The kind of a binary array that has one dimension and starts at index 0.
constexpr std::uint8_t plainArrayKind = 0;

/// The name of a list's class goes on with its element type.
constexpr std::string_view listClassPrefix = "System.Collections.Generic.List`1[[";

template <typename T>
constexpr PrimitiveType primitiveTypeOf = std::same_as<T, bool>    ? PrimitiveType::boolean
                                          : std::same_as<T, int>   ? PrimitiveType::int32
                                          : std::same_as<T, float> ? PrimitiveType::single
                                                                   : PrimitiveType::none;

template <typename T>
concept Primitive = (primitiveTypeOf<T> != PrimitiveType::none);

} // namespace Nrbf
