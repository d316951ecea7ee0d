/*
 * Writes records into one growing buffer: header, library, queued objects, then the end mark. An
 * object passed to Enqueue gets an id and a reference at once and is written when its turn in the
 * queue comes, so nesting in the file does not follow nesting in memory. Texts are written in
 * place, and later copies become references. DescribeClass gives the layout of a class once; after
 * that ReuseClass points back to it.
 */
#include "platform/storage/nrbf/NrbfWriter.h"

#include "platform/storage/Utf8.h"

#include <algorithm>

namespace Nrbf {
namespace {

// Goes into the library record and also into the names of lists whose elements are classes of this
// library.
constexpr auto appLibrary = "AppRecords, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr auto systemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string SystemClassName(PrimitiveType primitive) {
    switch (primitive) {
    case PrimitiveType::boolean:
        return "System.Boolean";
    case PrimitiveType::int32:
        return "System.Int32";
    case PrimitiveType::single:
        return "System.Single";
    default:
        return "System.String";
    }
}

} // namespace

TypeInfo TypeInfo::Array() const {
    switch (type) {
    case BinaryType::primitive:
        return {BinaryType::primitiveArray, primitive};
    case BinaryType::string:
        return {BinaryType::stringArray};
    default:
        return {type, primitive, className + "[]"};
    }
}

TypeInfo TypeInfo::List() const {
    const std::string element = type == BinaryType::libraryClass
                                    ? className + ", " + appLibrary
                                    : SystemClassName(primitive) + ", " + systemLibrary;
    return {BinaryType::systemClass, PrimitiveType::none, std::string(listClassPrefix) + element + "]]"};
}

QByteArray Writer::WriteStream() {
    constexpr int noHeaders = -1;
    constexpr int majorVersion = 1;
    constexpr int minorVersion = 0;

    PutCode(RecordType::header);
    for (const int field : {rootId, noHeaders, majorVersion, minorVersion})
        Put(field);
    PutCode(RecordType::library);
    Put(libraryId);
    PutText(appLibrary);

    // Writing an object may queue more, so the loop runs until none are left. Only pointers are
    // queued, and the objects must stay in place until then.
    for (; !pending.empty(); pending.pop_front()) {
        const Pending next = pending.front();
        next.write(*this, next.id, next.object);
    }
    PutCode(RecordType::end);
    // Grow leaves the buffer longer than its content.
    out.truncate(written);
    return std::move(out);
}

void Writer::Put(const QString& text) {
    if (text.isNull()) {
        PutCode(RecordType::null);
        return;
    }
    // Copies of a QString share their characters, and so stay one object in the file.
    if (text.isEmpty() || !text.isDetached()) {
        // Keyed by address and length, so a text must not change or be freed while the stream is
        // written.
        int& id = idOfText[{text.isEmpty() ? nullptr : text.constData(), text.size()}];
        if (id != 0) {
            PutReference(id);
            return;
        }
        // Must equal the id that `++lastId` gives below; 0 marks an entry just made.
        id = lastId + 1;
    }
    PutCode(RecordType::string);
    Put(++lastId);
    const QByteArray utf8 = Utf8::Encode(text);
    PutText({utf8.constData(), static_cast<std::size_t>(utf8.size())});
}

int Writer::Enqueue(const void* object, WriteFunction write) {
    pending.push_back({++lastId, object, write});
    PutReference(lastId);
    return lastId;
}

bool Writer::ReuseClass(int id, std::string_view className) {
    const auto found =
        std::ranges::find(describedClasses, className, &std::pair<std::string_view, int>::first);
    if (found == describedClasses.end())
        return false;
    PutCode(RecordType::classWithId);
    Put(id);
    // The id of the object that first described the class, not one of the class itself.
    Put(found->second);
    return true;
}

void Writer::DescribeClass(int id, BinaryType kind, std::string_view className, const MemberList& members) {
    describedClasses.emplace_back(className, id);
    const bool inLibrary = kind == BinaryType::libraryClass;
    PutCode(inLibrary ? RecordType::classWithMembersAndTypes : RecordType::systemClassWithMembersAndTypes);
    Put(id);
    PutText(className);
    Put(static_cast<int>(members.size()));
    // Names, codes and details each take a pass of their own, the order in which ReadClass expects
    // them.
    for (const auto& [name, info] : members)
        PutText(name);
    for (const auto& [name, info] : members)
        PutCode(info.type);
    for (const auto& [name, info] : members)
        PutTypeDetails(info);
    if (inLibrary)
        Put(libraryId);
}

Writer::MemberList Writer::ListMembers(const TypeInfo& element) {
    return {{"_items", element.Array()}, {"_size", TypeInfo::Of(0)}, {"_version", TypeInfo::Of(0)}};
}

void Writer::BeginArray(int id, int length, const TypeInfo& element) {
    if (element.type == BinaryType::libraryClass) {
        constexpr int rank = 1;
        PutCode(RecordType::binaryArray);
        Put(id);
        PutCode(plainArrayKind);
        Put(rank);
        Put(length);
        PutCode(element.type);
    } else {
        PutCode(element.type == BinaryType::string ? RecordType::stringArray : RecordType::primitiveArray);
        Put(id);
        Put(length);
    }
    // Adds the code of a primitive, or the name and library of a class; strings need nothing more.
    PutTypeDetails(element);
}

void Writer::PutTypeDetails(const TypeInfo& info) {
    if (info.primitive != PrimitiveType::none)
        PutCode(info.primitive);
    if (!info.className.empty())
        PutText(info.className);
    if (info.type == BinaryType::libraryClass)
        Put(libraryId);
}

void Writer::PutReference(int id) {
    PutCode(RecordType::reference);
    Put(id);
}

void Writer::PutText(std::string_view utf8) {
    std::size_t length = utf8.size();
    // Every byte but the last has its top bit set: 200 becomes 0xC8 0x01.
    for (; length >= 0x80; length >>= 7)
        PutCode(length | 0x80);
    PutCode(length);
    PutBytes(utf8.data(), utf8.size());
}

// After this at least `written + count` bytes are free. With 1,000 written and 4,000 wanted the
// size is 6,000, if `numberBytes` is not above 1,000.
void Writer::Grow(qsizetype count) {
    // Lists come before their arrays, so room for those is made in one step instead of by many copies.
    out.resize(2 * written + count + (written < numberBytes ? numberBytes : 0));
}

} // namespace Nrbf
