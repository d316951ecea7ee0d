#pragma once

#include "platform/storage/FormatError.h"
#include "platform/storage/Record.h"
#include "platform/storage/nrbf/NrbfGraph.h"

#include <QString>

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

namespace Nrbf {

/// Builds records from a graph. The wanted type leads the walk, so only known classes are built and
/// a cycle in the input leads nowhere.
class Reader {
public:
    explicit Reader(QByteArrayView bytes);

    template <Record T>
    T ReadRoot() {
        T root;
        Fill(InstanceAt(graph.root, T::className), root);
        return root;
    }

private:
    using Value = Graph::Value;
    using Object = Graph::Object;

    /// What an object of the graph has become.
    struct Built {
        QString text;
        std::shared_ptr<void> record;
        std::size_t cost = 0;
    };

    /// The elements of an array that are in use.
    struct Elements {
        const Object& array;
        std::size_t count;
    };

    template <Record T>
    void Fill(const Object& instance, T& record) {
        std::vector<int>& places = placesInClass[instance.instanceOf];
        if (places.empty()) {
            std::vector<std::string> names;
            T::Members(record, [&](const char* name, const auto&) { names.emplace_back(name); });
            places = MatchMembers(*instance.instanceOf, names);
        }

        auto place = places.cbegin();
        T::Members(record, [&](const char*, auto& member) {
            const int index = *place++;
            const Value value = index < 0 ? Value() : graph.values[instance.firstValue + index];
            if (value.kind != Value::Kind::nulls || !KeepsDefault<T>(member, index < 0))
                Read(value, member);
        });
    }

    /// Whether a member that is null, or `absent` from the file, is left as it is.
    template <Record Owner, typename T>
    static constexpr bool KeepsDefault(const T&, bool absent) {
        if constexpr (Primitive<T> || std::same_as<T, QString>)
            return absent;
        else
            return std::ranges::range<T> && requires {
                requires Owner::missingListsAreEmpty;
            };
    }

    template <Primitive T>
    void Read(Value value, T& number) const {
        Require(value.primitive == primitiveTypeOf<T>, "a number or flag of the right type");
        if constexpr (std::same_as<T, bool>)
            number = value.data != 0;
        else
            number = std::bit_cast<T>(value.data);
    }

    void Read(Value value, QString& text);

    template <Record T>
    void Read(Value value, T& record) {
        Fill(InstanceAt(value, T::className), record);
    }

    template <typename T>
    void Read(Value value, std::shared_ptr<T>& pointer) {
        const Object& instance = InstanceAt(value, T::className);
        Built& result = built[value.data];
        if (result.record) {
            Spend(result.cost);
        } else {
            const std::size_t before = budget;
            auto record = std::make_shared<std::remove_const_t<T>>();
            Fill(instance, *record);
            result.record = std::move(record);
            result.cost = before - budget;
        }
        pointer = std::static_pointer_cast<T>(result.record);
    }

    template <typename T>
    void Read(Value value, std::optional<std::vector<T>>& list) {
        if (value.kind == Value::Kind::nulls)
            list.reset();
        else
            Read(value, list.emplace());
    }

    template <typename T>
    void Read(Value value, std::vector<T>& list) {
        const Elements elements = ListAt(value, primitiveTypeOf<T>);
        list.resize(elements.count);
        ReadElements(elements.array, std::span(list));
    }

    template <typename T, std::size_t count>
    void Read(Value value, std::array<T, count>& array) {
        ReadElements(ArrayAt(value, primitiveTypeOf<T>, count).array, std::span<T>(array));
    }

    template <typename T>
    void ReadElements(const Object& array, std::span<T> elements) {
        if constexpr (std::same_as<T, bool>) {
            for (std::size_t i = 0; i < elements.size(); ++i)
                elements[i] = array.bytes[i] != 0;
        } else if constexpr (Primitive<T>) {
            if (!elements.empty())
                std::memcpy(elements.data(), array.bytes.data(), elements.size_bytes());
        } else {
            std::size_t next = array.firstValue;
            Value value{.data = 0};
            for (T& element : elements) {
                if (value.kind != Value::Kind::nulls || value.data == 0)
                    value = graph.values[next++];
                if (value.kind == Value::Kind::nulls)
                    --value.data;
                Read(value, element);
            }
        }
    }

    static void Require(bool holds, std::string_view wanted);
    /// For each name, its place among the members of the stored class, or -1.
    static std::vector<int> MatchMembers(const Graph::Class& stored, const std::vector<std::string>& names);

    const Object& ObjectAt(Value value, Object::Kind kind, std::string_view wanted) const;
    const Object& InstanceAt(Value value, std::string_view className) const;
    Elements ArrayAt(Value value, PrimitiveType elementType, std::size_t count);
    Elements ListAt(Value value, PrimitiveType elementType);
    void Spend(std::size_t elements);

    const Graph graph;
    std::vector<Built> built;
    std::unordered_map<const Graph::Class*, std::vector<int>> placesInClass;
    /// How many more elements the result may hold, counting what is shared at each of its places.
    /// Null runs and references could otherwise blow a few bytes up to any size.
    std::size_t budget;
};

} // namespace Nrbf
