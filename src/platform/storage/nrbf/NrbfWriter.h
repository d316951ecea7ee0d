/*
 * Turns a graph of records into one byte stream. Write queues the root, and each queued entry
 * holds an id, a bare address and a function that knows the object's type. Writing an object puts
 * its numbers and texts in place and queues the objects it holds, which gives the breadth-first
 * order. The output buffer, the queue, the ids and the described classes are shared by all these
 * steps. The queue owns nothing, so the graph must stay alive and unchanged until Write returns.
 */
#pragma once

#include "platform/storage/Record.h"
#include "platform/storage/nrbf/NrbfFormat.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Nrbf {

/// How a class declares a member, or an array its elements.
struct TypeInfo {
    BinaryType type;
    PrimitiveType primitive = PrimitiveType::none;
    std::string className = {};

    TypeInfo Array() const;
    TypeInfo List() const;

    template <Primitive T>
    static TypeInfo Of(const T&) {
        return {BinaryType::primitive, primitiveTypeOf<T>};
    }
    static TypeInfo Of(const QString&) { return {BinaryType::string}; }
    template <Record T>
    static TypeInfo Of(const T&) {
        // An empty pointer is enough to pick the overload below, so a record held by value is
        // declared exactly like one held by a shared_ptr.
        return Of(std::shared_ptr<T>());
    }
    template <typename T>
    static TypeInfo Of(const std::shared_ptr<T>&) {
        return {BinaryType::libraryClass, PrimitiveType::none, T::className};
    }
    template <typename T, std::size_t count>
    static TypeInfo Of(const std::array<T, count>&) {
        // Only the type of the temporary counts, not its value. An array of vectors of int
        // resolves from the inside out, as Of(int()).List().Array(); each T must therefore be
        // default constructible.
        return Of(T()).Array();
    }
    template <typename T>
    static TypeInfo Of(const std::vector<T>&) {
        return Of(T()).List();
    }
    template <typename T>
    static TypeInfo Of(const std::optional<T>&) {
        // The declaration is that of the value itself. That it is absent shows only in the data,
        // where Put writes a null.
        return Of(T());
    }
};

/// Writes one graph, breadth first: texts stand in their owners, and every other object is named by
/// a reference and follows when its turn comes.
class Writer {
public:
    template <Record T>
    QByteArray Write(const T& root) && {
        // The root has no owner that could refer to it, so it is queued directly and not through
        // Enqueue, which also writes a reference.
        pending.push_back({rootId, &root, &Call<T, &Writer::WriteRecord<T>>});
        return WriteStream();
    }

private:
    static constexpr int rootId = 1;
    static constexpr int libraryId = 2;

    using WriteFunction = void (*)(Writer&, int id, const void* object);
    struct Pending {
        int id;
        const void* object;
        WriteFunction write;
    };
    using MemberList = std::vector<std::pair<std::string, TypeInfo>>;

    // Restores the type that Pending has lost. The cast holds only if T is the type of the object
    // whose address was queued, so both must be chosen together, as the Put overloads do.
    template <typename T, void (Writer::*write)(int, const T&)>
    static void Call(Writer& writer, int id, const void* object) {
        (writer.*write)(id, *static_cast<const T*>(object));
    }

    // Objects, when their turn has come.

    template <Record T>
    void WriteRecord(int id, const T& record) {
        // Members runs twice for the first object of a class, once for names and types and once
        // for values. The values carry no names, so both passes must visit the members in the same
        // order.
        if (!ReuseClass(id, T::className)) {
            MemberList members;
            T::Members(record, [&](const char* name, const auto& member) {
                members.emplace_back(name, TypeInfo::Of(member));
            });
            DescribeClass(id, BinaryType::libraryClass, T::className, members);
        }
        T::Members(record, [this](const char*, const auto& member) { this->Put(member); });
    }

    template <typename T>
    void WriteList(int id, const std::vector<T>& list) {
        static const TypeInfo element = TypeInfo::Of(T());
        // Static because describedClasses keeps only a view of the name; that of a local string
        // would dangle after this call.
        static const std::string className = element.List().className;
        if (!ReuseClass(id, className))
            DescribeClass(id, BinaryType::systemClass, className, ListMembers(element));
        // A list is an object that refers to a separate array. A vector of three ints writes a
        // reference, the count 3 and a 0 here, and its 12 bytes of numbers follow when the array's
        // turn comes. The same address is queued a second time, now with WriteArray.
        Enqueue(&list, &Call<std::vector<T>, &Writer::WriteArray<std::vector<T>>>);
        Put(static_cast<int>(list.size()));
        Put(0);
        if constexpr (Primitive<T>)
            numberBytes += std::ssize(list) * qsizetype{sizeof(T)};
    }

    template <typename Array>
    void WriteArray(int id, const Array& array) {
        using T = typename Array::value_type;
        static const TypeInfo element = TypeInfo::Of(T());
        BeginArray(id, static_cast<int>(array.size()), element);
        if constexpr (Primitive<T>) {
            // Numbers lie next to each other in memory and go out as one block, in the byte order
            // of the machine. Other elements go through Put one by one, which may write a
            // reference for each.
            PutBytes(array.data(), array.size() * sizeof(T));
        } else {
            for (const T& value : array)
                Put(value);
        }
    }

    // Members and elements.

    template <Primitive T>
    void Put(T number) {
        PutBytes(&number, sizeof(T));
    }
    void Put(const QString& text);
    template <Record T>
    void Put(const T& record) {
        Enqueue(&record, &Call<T, &Writer::WriteRecord<T>>);
    }
    template <typename T>
    void Put(const std::shared_ptr<T>& record) {
        using Plain = std::remove_const_t<T>;
        constexpr WriteFunction write = &Call<Plain, &Writer::WriteRecord<Plain>>;
        // A sole holder means that the record cannot turn up again, so it needs no entry in the
        // table. For a shared one, operator[] inserts 0, which stands for "not met yet": the first
        // meeting queues the record and stores its new id, and later ones write only a reference
        // to that id. `id` points into the hash, so Enqueue must not change idOfRecord.
        if (!record)
            PutCode(RecordType::null);
        else if (record.use_count() == 1)
            Enqueue(record.get(), write);
        else if (int& id = idOfRecord[record.get()]; id != 0)
            PutReference(id);
        else
            id = Enqueue(record.get(), write);
    }
    template <typename T, std::size_t count>
    void Put(const std::array<T, count>& array) {
        Enqueue(&array, &Call<std::array<T, count>, &Writer::WriteArray<std::array<T, count>>>);
    }
    template <typename T>
    void Put(const std::vector<T>& list) {
        Enqueue(&list, &Call<std::vector<T>, &Writer::WriteList<T>>);
    }
    template <typename T>
    void Put(const std::optional<std::vector<T>>& list) {
        if (list)
            Put(*list);
        else
            PutCode(RecordType::null);
    }

    QByteArray WriteStream();
    /// Gives the object an id, refers to it and returns it.
    int Enqueue(const void* object, WriteFunction write);
    /// Begins an object of a class that was described before; false if it was not. The name must last.
    bool ReuseClass(int id, std::string_view className);
    void DescribeClass(int id, BinaryType kind, std::string_view className, const MemberList& members);
    static MemberList ListMembers(const TypeInfo& element);
    void BeginArray(int id, int length, const TypeInfo& element);

    void PutTypeDetails(const TypeInfo& info);
    void PutReference(int id);
    void PutText(std::string_view utf8);
    void PutCode(auto code) { *Extend(1) = static_cast<char>(code); }
    void PutBytes(const void* bytes, std::size_t count) {
        std::copy_n(static_cast<const char*>(bytes), count, Extend(static_cast<qsizetype>(count)));
    }
    /// Room for the next bytes. QByteArray::append is too slow for so many small pieces.
    char* Extend(qsizetype count) {
        // The size of `out` is the room available, while `written` marks the end of the content.
        // With 10 bytes written, Extend(4) returns the address of byte 10 and moves the mark to
        // 14. The pointer is good only until the next call, since Grow may move the buffer.
        if (written + count > out.size())
            Grow(count);
        return out.data() + std::exchange(written, written + count);
    }
    void Grow(qsizetype count);

    QByteArray out;
    qsizetype written = 0;
    std::deque<Pending> pending;
    /// Of the lists of numbers met so far, which are the bulk of a large file.
    qsizetype numberBytes = 0;
    // Starts at the higher of the two fixed ids, so that counting up from here meets neither the
    // root nor the library.
    int lastId = libraryId;
    /// Only what has more than one holder can be met again.
    QHash<const void*, int> idOfRecord;
    QHash<std::pair<const void*, qsizetype>, int> idOfText;
    std::vector<std::pair<std::string_view, int>> describedClasses;
};

} // namespace Nrbf
