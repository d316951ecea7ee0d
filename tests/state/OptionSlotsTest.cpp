/*
 * Checks that each setting of PlayerSettings reads and writes one particular slot of the option
 * arrays. A table names the slot, the stored form and the fresh value of each setting, and one
 * test loops over it. Slots() flattens a record into a map, Read() predicts what a getter returns
 * for a slot, and Probe() picks a new value together with what the slot should then hold.
 * Comparing whole maps after a write also reveals a setter that touches a foreign slot.
 */
#include "state/PlayerSettings.h"
#include "support/Fixtures.h"

#include <functional>
#include <variant>

namespace {

using Value = std::variant<int, bool, float, QString>;

// How a slot relates to the value read: unchanged, negated, or with a stored 0 replaced by the
// fresh value. For example, a tempo slot of 0 reads as 120 and one of 90 reads as 90.
enum class Form { asStored, inverted, defaulted };

/// One setting, and where stored files keep it.
struct Setting {
    const char* name;
    // Has to match the name that OptionSlots::Members passes for the array, since the two are
    // joined into the same map key.
    const char* array;
    std::size_t index;
    Form form;
    /// What it reads in a fresh record; for a defaulted one also what a stored 0 reads as.
    Value fresh;
    std::function<Value(const PlayerSettings&)> get;
    std::function<void(PlayerSettings&, const Value&)> set;
};

// Builds a table row whose getter and setter follow from the name: StickEffect gives StickEffect()
// and SetStickEffect(). Type(fresh) selects the variant's alternative, without which the 0 of a
// float setting would be held as an int and never equal the getter's value.
#define SETTING(Type, Name, array, index, form, fresh)                                                       \
    Setting {                                                                                                \
#Name, #array, index, Form::form, Value(Type(fresh)),                                                 \
            [](const PlayerSettings& settings) { return Value(settings.Name()); },                            \
            [](PlayerSettings& settings, const Value& value) { settings.Set##Name(std::get<Type>(value)); }      \
    }

// One row for each setting. The index is the position within the named array, and a setting's form
// must agree with its fresh value: an inverted one reads true over a fresh slot that holds false.
const Setting settings[] = {
    SETTING(bool, OpenDay1, optionBool, 0, asStored, false),
    SETTING(bool, OpenDay2, optionBool, 1, asStored, false),
    SETTING(bool, OpenDay3, optionBool, 2, asStored, false),
    SETTING(bool, IsTutorialShowOnStart, optionBool, 13, inverted, true),
    SETTING(bool, IsDefaultLanguage, optionBool, 14, inverted, true),
    SETTING(bool, PanelRateAnswered, optionBool, 24, asStored, false),
    SETTING(bool, StickEffect, optionBool, 25, asStored, false),
    SETTING(bool, TouchEffect, optionBool, 26, asStored, false),
    SETTING(bool, HasLoadMp3Data, optionBool, 27, asStored, false),
    SETTING(bool, GPGS_FirstLogin, optionBool, 28, inverted, true),
    SETTING(bool, HasRateDozavuVuzirerod, optionBool, 29, asStored, false),
    SETTING(int, InstalledTime, optionInt, 5, asStored, 0),
    SETTING(int, RateReviewStatus, optionInt, 6, asStored, 0),
    SETTING(int, AppOpenCount, optionInt, 7, asStored, 0),
    SETTING(int, RateReviewAppOpenCounter, optionInt, 8, asStored, 0),
    SETTING(int, LastOpenTime, optionInt, 9, asStored, 0),
    SETTING(int, NowLanguage, optionInt, 11, asStored, 0),
    SETTING(int, PlayScreenReturnCount, optionInt, 13, asStored, 0),
    SETTING(int, PanelRateCounter, optionInt, 14, asStored, 0),
    SETTING(int, Mp3Volume, optionInt, 15, asStored, 0),
    SETTING(int, MetronomeTempo, optionInt, 16, defaulted, 120),
    SETTING(int, MetronomeBeat, optionInt, 17, defaulted, 4),
    SETTING(int, MetronomeVolume, optionInt, 18, asStored, 0),
    SETTING(float, Mp3Duration, optionFloat, 0, asStored, 0),
    SETTING(QString, PlayerId, optionString, 0, asStored, ""),
    SETTING(QString, Mp3Performer, optionString, 3, asStored, ""),
    SETTING(QString, Mp3Album, optionString, 4, asStored, ""),
    SETTING(QString, Mp3Title, optionString, 5, asStored, ""),
    SETTING(QString, Mp3Genre, optionString, 6, asStored, ""),
    SETTING(QString, Mp3Path, optionString, 7, asStored, ""),
    SETTING(QString, GPGS_UserDisplayName, optionString, 10, asStored, ""),
    SETTING(QString, GPGS_UserId, optionString, 11, asStored, ""),
    SETTING(QString, GPGS_UserImageUrl, optionString, 12, asStored, ""),
};

#undef SETTING

/// Every slot of the record, named as "optionInt 5".
std::map<std::string, Value> Slots(const OptionSlots& record) {
    std::map<std::string, Value> all;
    // The callback receives each array with its name. It is generic because the element types
    // differ, and each value lands in the variant under its own type.
    OptionSlots::Members(record, [&all](const char* array, const auto& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            all[array + (' ' + std::to_string(i))] = values[i];
    });
    return all;
}

std::string SlotOf(const Setting& setting) {
    // The parentheses matter: a pointer plus ' ' would move the pointer by 32 characters, whereas
    // ' ' plus a string gives a string.
    return setting.array + (' ' + std::to_string(setting.index));
}

/// What the setting reads over that slot value.
Value Read(const Setting& setting, const Value& slot) {
    switch (setting.form) {
    case Form::inverted:
        return !std::get<bool>(slot);
    case Form::defaulted:
        // An int slot cannot say "not set" otherwise, so 0 counts as unset.
        return std::get<int>(slot) == 0 ? setting.fresh : slot;
    case Form::asStored:
        break;
    }
    return slot;
}

/// A value unlike the one that the setting reads now, and what its slot then holds.
std::pair<Value, Value> Probe(const Setting& setting, const Value& now) {
    // A bool is negated, a text gets a suffix and a number grows by 4321. A tempo that reads 120
    // is probed with 4441, which also avoids the 0 that a defaulted setting would not read back.
    const Value probe = std::visit(
        []<typename T>(const T& value) -> Value {
            if constexpr (std::is_same_v<T, bool>)
                return !value;
            else if constexpr (std::is_same_v<T, QString>)
                return value + "probe";
            else
                return T(value + 4321);
        },
        now);
    // An inverted setting that reads true is probed with false, and its slot must then hold true.
    // The other forms store the probe itself.
    return {probe, setting.form == Form::inverted ? Value(!std::get<bool>(probe)) : probe};
}

TEST(OptionSlotsTest, EverySettingReadsAndWritesItsOwnSlotOfAStoredFile) {
    PlayerSettings stored;
    stored.playerData = Fixtures::Load<PlayerDataV2>("v2/playerInfoV2");
    const std::map<std::string, Value> storedSlots = Slots(stored.playerData);
    PlayerSettings fresh;
    // Encoding and decoding an empty record checks the fresh values as they come out of a file,
    // not merely out of a constructor.
    fresh.playerData = Nrbf::Decode<PlayerDataV2>(Nrbf::Encode(PlayerDataV2()));

    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        EXPECT_EQ(setting.get(fresh), setting.fresh);
        // at() throws when a row names an array or index that the record lacks, so a mistyped row
        // fails the test.
        EXPECT_EQ(setting.get(stored), Read(setting, storedSlots.at(SlotOf(setting))));

        // Each setting starts from its own copy, so a write never shows up in the check of the
        // next one.
        PlayerSettings changed = stored;
        const auto [probe, slot] = Probe(setting, setting.get(stored));
        setting.set(changed, probe);
        EXPECT_EQ(setting.get(changed), probe);
        std::map<std::string, Value> expected = storedSlots;
        expected[SlotOf(setting)] = slot;
        // The map differs from the stored one in a single entry, so a write to any other slot
        // fails here, including slots that no setting uses.
        EXPECT_EQ(Slots(changed.playerData), expected);
    }
}

} // namespace
