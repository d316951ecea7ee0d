#pragma once

#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"
#include "support/Rig.h"

#include <nlohmann/json.hpp>

#include <map>

/// The files in tests/fixtures, named as "v2/playerInfoV2".
namespace Fixtures {

/// Compares numbers as the floats that the files hold, and keeps members in their order.
using Content = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                     std::uint64_t, float>;

inline QByteArray Bytes(const QString& name) {
    return Files::Read(Rig::TestFile("fixtures/" + name + ".dat"));
}

template <Record T>
T Load(const QString& name) {
    return Nrbf::Decode<T>(Bytes(name));
}

/// Puts the file into the data folder, as if an earlier run had left it there.
inline void Install(const QString& name) {
    Files::Replace(Files::DataFolder() + '/' + name.section('/', -1) + ".dat", Bytes(name));
}

inline Content Expected(const QString& name) {
    return Content::parse(Files::Read(Rig::TestFile("fixtures/" + name + ".json")).toStdString());
}

/// Describes a record in the form of the expected contents, which its README explains.
class Describer {
public:
    template <Record T>
    static Content Describe(const T& root) {
        // The first walk finds out what is shared.
        Describer describer;
        describer.Of(root);
        describer.counted = true;
        return describer.Of(root);
    }

private:
    template <Nrbf::Primitive T>
    Content Of(T number) {
        return number;
    }
    Content Of(const QString& text) { return text.isNull() ? Content() : Content(text.toStdString()); }
    template <typename T>
    Content Of(const std::optional<T>& list) {
        return list ? Of(*list) : Content();
    }
    template <typename T>
    Content Of(const std::shared_ptr<T>& record) {
        if (counted)
            return Of(*record);
        return ++holders[record.get()] == 1 ? Of(*record) : Content();
    }
    template <std::ranges::range T>
    Content Of(const T& list) {
        Content described = Content::array();
        for (const auto& element : list)
            described.push_back(Of(element));
        return described;
    }
    template <Record T>
    Content Of(const T& record) {
        Content described{{"$class", T::className}};
        if (const auto found = holders.find(&record); counted && found != holders.end() && found->second > 1)
            described["$shared"] = sharedNumbers.emplace(&record, sharedNumbers.size() + 1).first->second;
        T::Members(record, [&](const char* name, const auto& member) { described[name] = Of(member); });
        return described;
    }

    bool counted = false;
    std::map<const void*, int> holders;
    std::map<const void*, std::size_t> sharedNumbers;
};

template <Record T>
Content Describe(const T& root) {
    return Describer::Describe(root);
}

} // namespace Fixtures
