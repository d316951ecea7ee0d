#pragma once

#include "platform/storage/nrbf/NrbfReader.h"
#include "platform/storage/nrbf/NrbfWriter.h"

/// Records (Record.h) as MS-NRBF object graphs, the format of the app's files.
///
/// A record that is reached twice, each time through a std::shared_ptr, is stored once and shared
/// again when read. A std::vector is a generic list, a std::optional of one a list that may be null,
/// and a std::array an array.
namespace Nrbf {

template <Record T>
QByteArray Encode(const T& root) {
    return Writer().Write(root);
}

/// Safe on any bytes: time and memory stay in proportion to the input. Throws FormatError.
///
/// Members are matched by name, so that files of other versions load: one that the file lacks keeps
/// its default, and one that the record lacks is skipped. A std::shared_ptr is never left null. A
/// std::vector or std::array must be there, unless its record declares
/// `static constexpr bool missingListsAreEmpty = true`. A longer array is cut to size.
template <Record T>
T Decode(QByteArrayView bytes) {
    return Reader(bytes).ReadRoot<T>();
}

} // namespace Nrbf
