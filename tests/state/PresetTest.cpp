/*
 * Covers the text form of a preset and the recognition of ready-made ones. Sample texts and the
 * presets of a stored file are compared in both directions, export and Parse. Damaged input is
 * written as plain text and packed by ParsePlain(), so that it reaches the parser behind the
 * unpacking. The last two tests hold stored and built presets against the factory set and the
 * catalogue.
 */
#include "catalogue/DrumSets.h"
#include "platform/storage/Json.h"
#include "state/PlayerDataV2.h"
#include "state/StaticData.h"
#include "support/Fixtures.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::ThrowsMessage;

class PresetTest : public RigTest {
protected:
    static QString Sample(int index, const char* form) {
        return QString::fromStdString(Fixtures::Expected("packed")[index][form]);
    }
    static PresetV2 ParsePlain(const QString& text) {
        return PresetV2::Parse(StaticData::CompressString(text));
    }

    const PresetList presets = Fixtures::Load<PlayerDataV2>("v2/playerInfoV2").presets;
};

TEST_F(PresetTest, TheExportTextAndThePieceListMatchAnotherWritersInEveryCulture) {
    // Swedish writes a decimal comma and its own minus sign, neither of which may get into the
    // exported text.
    QLocale::setDefault(QLocale("sv_SE"));
    EXPECT_EQ(Json::Write(presets[2]->Kits()), Sample(4, "plain"));
    EXPECT_EQ(presets[0]->ExportToString(), Sample(5, "packed"));
    EXPECT_EQ(presets[2]->ExportToString(), Sample(6, "packed"));

    EXPECT_EQ(Fixtures::Describe(PresetV2::Parse(Sample(5, "packed"))), Fixtures::Describe(*presets[0]));
    const PresetV2 rounded = PresetV2::Parse(Sample(6, "packed"));
    EXPECT_EQ(rounded.comment, presets[2]->comment);
    EXPECT_EQ(rounded.Kits().at(2)->pitch, 0.062f);
    // A preset without pieces comes back with a list that is present but empty.
    EXPECT_EQ(PresetV2::Parse(presets[1]->ExportToString()).presetKits, PresetKitList());
    // The tiny negative number must come out as 0 without a minus sign, and the million without an
    // exponent.
    EXPECT_EQ(PresetKitV2({}, -0.0004f, 0, 0, 0, 0, 1e6, 0, -1, 0, 0).ExportToString(),
              "|0|0|0|0|0|1000000|0|-1|0|0");
}

TEST_F(PresetTest, ADamagedMainPartRefusesThePresetAndADamagedPieceOnlyItself) {
    const QString main = "|key||1|yes|0|4|1||||||||a|b|c";
    const char* const noMarker = "Invalid data format: KITS_MARKER not found or is duplicated.";
    const char* const badMain = "Failed to parse preset main data. Check format and order.";
    // In order: nothing at all, the marker missing, the marker twice, one field too few, a
    // character refused in the name, a number beyond 32 bits, and 100,000 separators in the piece
    // part.
    const std::pair<QString, const char*> refused[] = {
        {"", "Exported data string cannot be null or empty."},
        {main, noMarker},
        {main + "[KITS][KITS]", noMarker},
        {main.chopped(2) + "[KITS]", badMain},
        {"n*me" + main + "[KITS]", badMain},
        {QString(main).replace("4", "4000000000") + "[KITS]", badMain},
        {main + "[KITS]" + QString(100'000, '~'), "Invalid data format: too many kits."},
    };
    for (const auto& test : refused)
        EXPECT_THAT([&] { ParsePlain(test.first); },
                    ThrowsMessage<std::invalid_argument>(testing::StrEq(test.second)));

    // Surplus fields are ignored in the main part and in a piece. The first piece has ten fields
    // instead of eleven, the second is empty, and the third is read although it uses a space, an
    // exponent and a typographic minus: it gives 10 and -2.
    const PresetV2 preset = ParsePlain(main + "|more[KITS]|1|0|0|0|0|1|0|0|0~~| 1e1|0|0|0|0|1|0|−2|0|0|more");
    EXPECT_FALSE(preset.online);
    ASSERT_THAT(preset.Kits(), SizeIs(1));
    EXPECT_EQ(*preset.Kits()[0], PresetKitV2("", 10, 0, 0, 0, 0, 1, 0, -2, 0, 0));
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre(
            "Skipping corrupted kit data. Error: Failed to parse preset kit data. Check format and order.",
            "Skipping corrupted kit data. Error: Exported kit data cannot be null or empty."));
}

TEST_F(PresetTest, AFactoryPresetIsRecognisedUntilAPieceChanges) {
    PlayerDataV2 factory;
    factory.GenerateDefaultTabPreset();
    factory.GenerateDefaultPhonePreset();
    PresetV2 rock = *presets[0];
    EXPECT_TRUE(rock.IsPresetOnList(factory.presets));
    // A missing piece does not matter, as the pieces that remain are still those of the factory.
    rock.presetKits->pop_back();
    EXPECT_TRUE(rock.IsPresetOnList(factory.presets));
    // The pieces are the same here, so the name alone makes the difference.
    EXPECT_FALSE(PresetV2(rock, "Renamed", false).IsPresetOnList(factory.presets));
    EXPECT_FALSE(PresetV2(rock.name, {}).IsPresetOnList(factory.presets));

    PresetKitV2 moved = *rock.Kits()[0];
    // The next float above the old value is the smallest move there is, so the comparison has to
    // be exact.
    moved.posX = std::nextafter(moved.posX, 9.0f);
    // The piece is replaced and not edited in place, because presets can share their pieces.
    rock.presetKits->front() = std::make_shared<PresetKitV2>(moved);
    EXPECT_FALSE(rock.IsPresetOnList(factory.presets));
}

TEST_F(PresetTest, TheReadyMadePresetsUseEveryPieceOfTheCatalogueOnceAndEachKickTwice) {
    QStringList unused;
    for (const DtDrumSet& set : DrumSets::All()) {
        // One entry on top of the set's own drums, so that a kick listed there too has to be used
        // twice.
        unused << set.id + ":kick";
        for (const DtDrum& piece : set.drums)
            unused << piece.drumKitId;
    }
    for (int index = 0; index < FactoryPresets::count; ++index) {
        const PresetV2 preset = FactoryPresets::Build(index, FactoryPresets::phoneLayout);
        int order = 0;
        for (const PresetKitPtr& kit : preset.Kits()) {
            // Takes out one occurrence at a time, so a piece used too often fails here and one
            // used too rarely is left over at the end.
            EXPECT_TRUE(unused.removeOne(kit->name)) << kit->name.toStdString();
            EXPECT_EQ(kit->order, order++);
        }
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

} // namespace
