/*
 * Looks up texts, class instances, arrays and lists in a parsed Graph and checks that each has the
 * wanted form before it is used. A list is traced from its instance to its array, and a text is
 * decoded once and then shared through `built`. Array elements are paid for from one budget before
 * room is made for them, so small input cannot ask for unlimited memory. A mismatch throws
 * FormatError.
 */
#include "platform/storage/nrbf/NrbfReader.h"

#include "platform/storage/Utf8.h"

#include <algorithm>

namespace Nrbf {
namespace {

/// An honest element takes several bytes of the input, unless it is shared or null; this is for those.
constexpr std::size_t spareElements = 250'000;

int PlaceOf(const Graph::Class& stored, std::string_view name) {
    const auto found = std::ranges::find(stored.members, name, &Graph::Class::Member::name);
    return found == stored.members.end() ? -1 : static_cast<int>(found - stored.members.begin());
}

} // namespace

// Members are set up in the order of their declaration, so the graph is parsed before `built` is
// sized. There is one entry per object, with the same index.
Reader::Reader(QByteArrayView bytes)
    : graph(bytes), built(graph.objects.size()), budget(bytes.size() + spareElements) {}

void Reader::Read(Value value, QString& text) {
    if (value.kind == Value::Kind::nulls) {
        text = QString();
        return;
    }
    const Object& string = ObjectAt(value, Object::Kind::string, "a text");
    QString& decoded = built[value.data].text;
    // Null means not decoded yet; this works for empty texts too, since Decode never returns a
    // null string.
    if (decoded.isNull())
        decoded = Utf8::Decode(string.bytes);
    text = decoded;
}

void Reader::Require(bool holds, std::string_view wanted) {
    if (!holds)
        throw FormatError("Expected " + std::string(wanted));
}

std::vector<int> Reader::MatchMembers(const Graph::Class& stored, const std::vector<std::string>& names) {
    std::vector<int> places(names.size());
    std::ranges::transform(names, places.begin(),
                           [&](const std::string& name) { return PlaceOf(stored, name); });

    // Another version has more members or fewer. Both at once is a damaged name, and going on would
    // drop that member's content at the next save.
    const auto matched = std::ranges::count_if(places, [](int place) { return place >= 0; });
    // With 5 names and 4 stored members, 4 matches pass and 3 do not.
    Require(matched == std::ssize(names) || matched == std::ssize(stored.members),
            "the members of " + std::string(stored.name));
    return places;
}

const Graph::Object& Reader::ObjectAt(Value value, Object::Kind kind, std::string_view wanted) const {
    Require(value.kind == Value::Kind::object && graph.objects[value.data].kind == kind, wanted);
    return graph.objects[value.data];
}

const Graph::Object& Reader::InstanceAt(Value value, std::string_view className) const {
    const Object& instance = ObjectAt(value, Object::Kind::instance, className);
    Require(instance.instanceOf->name == className, className);
    return instance;
}

Reader::Elements Reader::ArrayAt(Value value, PrimitiveType elementType, std::size_t count) {
    const auto kind =
        elementType == PrimitiveType::none ? Object::Kind::objectArray : Object::Kind::primitiveArray;
    const Object& array = ObjectAt(value, kind, "an array");
    Require(array.primitive == elementType, "an array of another type");
    Require(static_cast<std::size_t>(array.length) >= count, "a longer array");
    Spend(count);
    return {array, count};
}

Reader::Elements Reader::ListAt(Value value, PrimitiveType elementType) {
    const Object& list = ObjectAt(value, Object::Kind::instance, "a list");
    const Graph::Class& stored = *list.instanceOf;
    // Beside its elements and their count, a list has only its change counter.
    Require(stored.name.starts_with(listClassPrefix) && stored.members.size() <= 3, "a list");
    const int itemsPlace = PlaceOf(stored, "_items");
    const int sizePlace = PlaceOf(stored, "_size");
    Require(itemsPlace >= 0 && sizePlace >= 0, "the members of a list");

    int size = 0;
    Read(graph.values[list.firstValue + sizePlace], size);
    // A negative size would turn into a huge count in the call below.
    Require(size >= 0, "the size of a list");
    // The array may be longer than the size; only the first `size` elements count.
    return ArrayAt(graph.values[list.firstValue + itemsPlace], elementType, size);
}

void Reader::Spend(std::size_t elements) {
    // Compared before subtracting, as an unsigned budget would wrap around.
    if (elements > budget)
        throw FormatError("The data claims far more elements than it holds");
    budget -= elements;
}

} // namespace Nrbf
