/*
 * Turns a byte stream into the flat tables of a Graph, throwing FormatError when the stream breaks
 * the expected layout. Input hands out checked pieces of the bytes, and Parser walks the records,
 * calling itself for objects written inside others. The values of an unfinished object wait in
 * `open` and move to the graph as one block when it is complete. References carry stream ids
 * during the walk and become indexes only after the end record, since an id may be used before its
 * object is read.
 */
#include "platform/storage/nrbf/NrbfGraph.h"

#include "platform/storage/FormatError.h"

#include <QHash>
#include <QtEndian>

#include <array>

namespace Nrbf {
namespace {

using Value = Graph::Value;
using Object = Graph::Object;

/// The bytes of a stream. Every read is checked against their end.
class Input {
public:
    explicit Input(QByteArrayView bytes) : bytes(bytes.data(), bytes.size()) {}

    [[noreturn]] void Fail(const char* fault) const {
        throw FormatError(std::string(fault) + " at byte " + std::to_string(position));
    }

    // Compares with what is left instead of adding to the position, so that even a huge count
    // cannot wrap around. The position moves only on success and never passes the end.
    std::string_view Take(std::uint64_t count) {
        if (count > bytes.size() - position)
            Fail("The data ends too early");
        position += count;
        return bytes.substr(position - count, count);
    }
    template <typename Code = std::uint8_t>
    Code Byte() {
        return static_cast<Code>(Take(1).front());
    }
    int Int() { return qFromLittleEndian<qint32>(Take(4).data()); }
    int Count() {
        const int count = Int();
        if (count < 0)
            Fail("A negative count");
        return count;
    }
    /// The length comes first, seven bits to a byte.
    std::string_view Text() {
        // The lowest seven bits come first: 0xAC 0x02 gives 44 + (2 << 7) = 300. Five bytes are
        // the most accepted, and 64 bits hold all 35 of theirs, so nothing is cut off before Take
        // checks the length.
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t byte = Byte();
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return Take(length);
        }
        Fail("An endless length");
    }

private:
    std::string_view bytes;
    std::size_t position = 0;
};

/// Fills a graph. Nothing is reserved on the word of a count: memory follows the size of the input.
class Parser {
public:
    Parser(QByteArrayView bytes, Graph& graph) : input(bytes), graph(graph) {
        // What is usual for small records. Anything larger is mostly arrays of numbers.
        const qsizetype size = std::min<qsizetype>(bytes.size(), 1 << 20);
        // At most 209,715 values and 34,952 objects get room up front, from 1 MiB of input on;
        // past that the containers grow as they fill.
        graph.values.reserve(size / 5);
        graph.objects.reserve(size / 30);
        indexOfId.reserve(size / 30);
    }

    void Parse() {
        if (input.Byte<RecordType>() != RecordType::header)
            input.Fail("No header");
        graph.root = Reference(input.Int());
        input.Int(); // The id of a remote call's headers.
        if (input.Int() != 1 || input.Int() != 0)
            input.Fail("An unknown format version");

        for (RecordType type = NextRecord(); type != RecordType::end; type = NextRecord())
            ReadObject(type);

        // Every id is known now. The root is not among the values and needs its own call. After
        // the loop, `data` of an object value is a valid index into `objects`, and Reader relies
        // on that.
        Resolve(graph.root);
        for (Value& value : graph.values)
            Resolve(value);
    }

private:
    /// Objects may be written inside their owners, and each level costs stack.
    static constexpr int deepestNesting = 32;

    /// Holds the id until Resolve, as most references point forward.
    static Value Reference(int id) {
        // The cast is undone in Resolve, so negative ids survive: -5 is held as 4294967291 and
        // looked up as -5 again.
        return {.kind = Value::Kind::object, .data = static_cast<std::uint32_t>(id)};
    }

    void Resolve(Value& value) const {
        if (value.kind != Value::Kind::object)
            return;
        const auto found = indexOfId.constFind(static_cast<int>(value.data));
        if (found == indexOfId.cend())
            throw FormatError("A reference leads nowhere");
        value.data = *found;
    }

    /// Classes are told by their names alone, so libraries are passed over.
    RecordType NextRecord() {
        for (;;) {
            const auto type = input.Byte<RecordType>();
            if (type != RecordType::library)
                return type;
            input.Int();
            input.Text();
        }
    }

    Value ReadObject(RecordType type) {
        const int id = input.Int();
        // Counts the object itself, so 32 levels pass and the 33rd fails.
        if (++depth > deepestNesting)
            input.Fail("Objects nested too deeply");
        const Object object = ReadContent(type, id);
        --depth;

        if (indexOfId.contains(id))
            input.Fail("An id given twice");
        // The index is taken only now, because objects inside this one were added during
        // ReadContent. If object 1 encloses object 2, then 2 gets index 0 and 1 gets index 1.
        indexOfId.insert(id, static_cast<std::uint32_t>(graph.objects.size()));
        graph.objects.push_back(object);
        return Reference(id);
    }

    Object ReadContent(RecordType type, int id) {
        switch (type) {
        case RecordType::string:
            return {.kind = Object::Kind::string, .bytes = input.Text()};
        case RecordType::classWithMembersAndTypes:
        case RecordType::systemClassWithMembersAndTypes:
            // Entered before the members are read, since ReadInstance looks it up and objects
            // inside this one may already refer to it. The pointer lasts because a deque does not
            // move its elements when it grows at the end.
            classOfId.insert(id, &ReadClass(type));
            return ReadInstance(id);
        case RecordType::classWithId:
            return ReadInstance(input.Int());
        case RecordType::primitiveArray: {
            // Read in a statement of its own: the order in which arguments are evaluated is
            // unspecified, and the length comes before the type.
            const int length = input.Count();
            return ReadPrimitives(length, ReadPrimitiveType());
        }
        case RecordType::objectArray:
        case RecordType::stringArray:
            return ReadElements(input.Count());
        case RecordType::binaryArray:
            return ReadBinaryArray();
        default:
            input.Fail("An unexpected record");
        }
    }

    const Graph::Class& ReadClass(RecordType type) {
        Graph::Class& described = graph.classes.emplace_back();
        described.name = input.Text();
        const int memberCount = input.Count();
        for (int i = 0; i < memberCount; ++i)
            described.members.push_back({input.Text()});
        const std::string_view types = input.Take(memberCount);
        // All type codes stand together before the details. For an int32 and a string member the
        // codes are 0 and 1, followed by the single detail 8.
        for (int i = 0; i < memberCount; ++i)
            described.members[i].primitive = ReadTypeDetails(static_cast<BinaryType>(types[i]));
        if (type == RecordType::classWithMembersAndTypes)
            input.Int(); // Its library.
        return described;
    }

    /// An object says itself what it is, so only a bare primitive needs its declared type.
    PrimitiveType ReadTypeDetails(BinaryType type) {
        switch (type) {
        case BinaryType::primitive:
            return ReadPrimitiveType();
        case BinaryType::primitiveArray:
            ReadPrimitiveType();
            break;
        case BinaryType::systemClass:
            input.Text();
            break;
        case BinaryType::libraryClass:
            input.Text();
            input.Int();
            break;
        case BinaryType::string:
        case BinaryType::object:
        case BinaryType::objectArray:
        case BinaryType::stringArray:
            break;
        default:
            input.Fail("An unknown member type");
        }
        return PrimitiveType::none;
    }

    /// In bytes; 0 for the codes that name no primitive of a fixed size.
    static std::uint64_t SizeOf(PrimitiveType type) {
        static constexpr std::array<std::uint8_t, 17> sizes{0, 1, 1, 0, 0, 0, 8, 2, 4,
                                                            8, 1, 4, 8, 8, 2, 4, 8};
        const auto code = static_cast<std::size_t>(type);
        return code < sizes.size() ? sizes[code] : 0;
    }

    PrimitiveType ReadPrimitiveType() {
        const auto type = input.Byte<PrimitiveType>();
        // Also turns away `none`, so that a type from here cannot be mistaken for the mark of a
        // member that holds an object.
        if (SizeOf(type) == 0)
            input.Fail("An unknown primitive type");
        return type;
    }

    Value ReadPrimitive(PrimitiveType type) {
        const std::string_view bytes = input.Take(SizeOf(type));
        // Four-byte types keep all their bits, the others only their first byte. The type goes
        // along, and Reader accepts just bool, int and float, for which that is enough.
        const quint32 bits =
            bytes.size() == 4 ? qFromLittleEndian<quint32>(bytes.data()) : quint8(bytes.front());
        return {Value::Kind::primitive, type, bits};
    }

    Value ReadValue() {
        switch (const RecordType type = NextRecord()) {
        case RecordType::reference:
            return Reference(input.Int());
        case RecordType::null:
            return {};
        case RecordType::shortNullRun:
            return {.data = input.Byte()};
        case RecordType::longNullRun:
            return {.data = static_cast<std::uint32_t>(input.Count())};
        case RecordType::typedPrimitive:
            return ReadPrimitive(ReadPrimitiveType());
        default:
            return ReadObject(type);
        }
    }

    /// Reads a value that may fill at most `room` places, and returns how many it fills.
    int AddValue(std::uint32_t room) {
        const Value value = ReadValue();
        const std::uint32_t places = value.kind == Value::Kind::nulls ? value.data : 1;
        // A run of 0 would bring ReadElements no further, and Reader takes 0 for a run that is
        // used up. With 2 places left, a run of 3 is refused.
        if (places == 0 || places > room)
            input.Fail("A run of nulls that does not fit");
        open.push_back(value);
        return static_cast<int>(places);
    }

    /// Moves the open values from `start` on into the graph, and returns where they begin there.
    std::size_t CloseValues(std::size_t start) {
        // Objects inside the current one have closed theirs already, so everything from `start` on
        // belongs to it. With 3 outer values open, an inner object starts at 3, moves its own and
        // leaves those 3.
        const std::size_t first = graph.values.size();
        graph.values.insert(graph.values.end(), open.begin() + static_cast<std::ptrdiff_t>(start),
                            open.end());
        open.resize(start);
        return first;
    }

    Object ReadInstance(int classId) {
        const Graph::Class* described = classOfId.value(classId);
        if (!described)
            input.Fail("An object of a class that was not described");
        const std::size_t start = open.size();
        // Each member yields exactly one value, so member i lies at `firstValue + i`, as Reader
        // expects. Primitive members have no record type before them.
        for (const Graph::Class::Member& member : described->members) {
            if (member.primitive == PrimitiveType::none)
                AddValue(1);
            else
                open.push_back(ReadPrimitive(member.primitive));
        }
        return {.kind = Object::Kind::instance, .instanceOf = described, .firstValue = CloseValues(start)};
    }

    Object ReadElements(int length) {
        const std::size_t start = open.size();
        // The length counts places, not values: an object and a run of 4 nulls fill an array of 5
        // with two values.
        for (int left = length; left > 0;)
            left -= AddValue(left);
        return {.kind = Object::Kind::objectArray, .length = length, .firstValue = CloseValues(start)};
    }

    Object ReadPrimitives(int length, PrimitiveType type) {
        // SizeOf returns 64 bits, so the product cannot overflow for a length that Count let
        // through.
        return {.kind = Object::Kind::primitiveArray,
                .primitive = type,
                .length = length,
                .bytes = input.Take(length * SizeOf(type))};
    }

    Object ReadBinaryArray() {
        if (input.Byte() != plainArrayKind || input.Int() != 1)
            input.Fail("An array that is not a plain row");
        const int length = input.Count();
        const PrimitiveType type = ReadTypeDetails(input.Byte<BinaryType>());
        return type == PrimitiveType::none ? ReadElements(length) : ReadPrimitives(length, type);
    }

    Input input;
    Graph& graph;
    QHash<int, std::uint32_t> indexOfId;
    QHash<int, const Graph::Class*> classOfId;
    /// The values of the objects being read, innermost last; waiting here keeps those of each together.
    std::vector<Value> open;
    int depth = 0;
};

} // namespace

Graph::Graph(QByteArrayView bytes) {
    Parser(bytes, *this).Parse();
}

} // namespace Nrbf
