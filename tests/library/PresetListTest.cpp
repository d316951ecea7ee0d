/*
 * Drives the preset load screen through its own controls and checks that what it draws matches the
 * presets behind it. A test launches the app, sets up numbered kits, may script the order and
 * delay in which templates arrive, and only then opens the list. Expected piece ids come from the
 * preset at the card's index, and they are compared with the ids found on the nodes of the drawn
 * miniature.
 */
#include "support/ListRig.h"
#include "support/Play.h"
#include "support/Stock.h"

#include <cmath>
#include <map>

namespace {

using testing::ElementsAre;

class PresetListTest : public ListTest {
protected:
    void OpenList() {
        Host().ShowMainPresetLoad();
        Settle();
    }

    // Takes the ids from the drawn nodes and not from the preset, so the result keeps the order in
    // which the miniature holds its pieces.
    QStringList PieceIds(const PresetCard& card) const {
        QStringList ids;
        for (const Node* piece : Miniature(card))
            ids.append(piece->property("drumKitId").toString());
        return ids;
    }

    static PresetKitPtr Piece(const QString& id, int order, QVector2D position = {}, float scale = 1) {
        return std::make_shared<PresetKitV2>(id, 1, 0, 0, position.x(), position.y(), scale, 0, order, 0, 0);
    }
};

class PresetListOfAnyLength : public PresetListTest, public testing::WithParamInterface<int> {};

// Names and miniatures are checked at different times. Names must be right after one list spacing,
// while templates delayed by 30 frames may still be on their way; pieces are compared only after
// Settle.
TEST_P(PresetListOfAnyLength, EveryCardInViewEndsOnItsOwnKitHoweverItScrollsAndPreviewsArrive) {
    const int count = GetParam();
    LaunchToPlay(*this, count % 2 ? wide : tablet);
    Stock::Presets(count);
    Templates::instance->SetSchedule({.order = Templates::Schedule::Order::shuffled, .delayFrames = 30});
    const int instancesBefore = Templates::instance->LiveCount();
    OpenList();

    // Seeding with the count gives each list length the same scrolling on every run.
    std::mt19937 random(count);
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 4; ++i)
            ScrollSomehow(random);
        View().SetNormalizedPosition(View().NormalizedPosition());
        Wait(ListWindow::spacing);
        ExpectOwnItemsInView(cardGrid, count, [](int item) { return QString("Kit %1").arg(item); });

        Settle();
        for (const PresetCard* card : FindAll<PresetCard>()) {
            QStringList ids;
            for (const PresetKitPtr& kit : Control().Presets()[card->Index()]->Kits())
                ids.append(kit->name);
            EXPECT_EQ(PieceIds(*card), ids);
        }
    }

    // There is no Settle between this scroll and leaving, so previews can still be pending when
    // the screen closes. The count of live templates must return to its earlier value all the
    // same.
    Wheel({0, 0}, -40);
    Wait(ListWindow::spacing);
    Back();
    Back();
    EXPECT_EQ(Templates::instance->LiveCount(), instancesBefore);
}

INSTANTIATE_TEST_SUITE_P(, PresetListOfAnyLength, testing::Values(0, 1, 10, 15, 16, 1000));

TEST_F(PresetListTest, ACardDrawsEachPieceOnceInItsOrderAndPlace) {
    LaunchToPlay(*this);
    Stock::Presets(2);
    PresetV2& preset = *Control().Presets()[0];
    preset.modifiedDate = "05-03-2024, 14.07.59";
    // Of six pieces four are drawn, sorted by order: kick (-1), snare and china (both 3, kept in
    // list order), ride (10000). The splash has a NAN position. The cowbell is not left out for
    // its order 0, since Kit 1 draws a kick with that order.
    preset.presetKits = {
        Piece("pop:ride", 10000), Piece("pop:snare", 3, {2, -3}, 0.8f), Piece("pop:china", 3),
        Piece("pop:cowbell", 0),  Piece("pop:splash", 0, {NAN, 0}),     Piece("pop:kick", -1)};
    Control().Presets()[1]->modifiedDate = "05-03";
    Control().Presets()[1]->presetKits = PresetKitList(10000, Piece("pop:kick", 0));
    Templates::instance->SetSchedule({.order = Templates::Schedule::Order::reversed});
    OpenList();

    auto& card = static_cast<PresetCard&>(CellNamed("Kit 0"));
    ASSERT_THAT(PieceIds(card), ElementsAre("pop:kick", "pop:snare", "pop:china", "pop:ride"));
    // The position (2, -3) is scaled by 48.5 to (97, -145.5), while the scale of 0.8 is taken over
    // unchanged.
    EXPECT_EQ(Miniature(card)[1]->AnchoredPosition(), QVector2D(97, -145.5f));
    EXPECT_EQ(Miniature(card)[1]->LocalScale(), 0.8f);
    // The seconds are dropped from the full date; the shorter date of the other card stays as it
    // is.
    EXPECT_EQ(Get<Label>("detail", &card).Text(), "05-03-2024, 14.07");

    auto& crowded = static_cast<PresetCard&>(CellNamed("Kit 1"));
    EXPECT_EQ(Get<Label>("detail", &crowded).Text(), "05-03");
    EXPECT_EQ(Miniature(crowded).size(), 100) << "as many as the drum surface holds";
}

TEST_F(PresetListTest, OfAnEndlessNameOnlyTheStartIsLaidOutAndItsKitCanBeDeleted) {
    LaunchToPlay(*this);
    Stock::Presets(1);
    Control().Presets()[0]->name = QString("long name ").repeated(100000);
    OpenList();
    Tap("delete");
    for (const QQuickItem* item : FindAll()) {
        // Matched by class name because QQuickText has no public Qt header. The dialog is open by
        // now, so its texts are measured along with those of the list.
        if (item->inherits("QQuickText")) {
            EXPECT_LE(item->property("text").toString().size(), 1000);
        }
    }
    Tap("yes");
    EXPECT_THAT(Names(), ElementsAre());
}

TEST_F(PresetListTest, ADeletionThatLeavesTheViewAsItWasStillMovesTheCardsUp) {
    LaunchToPlay(*this);
    Stock::Presets(11);
    OpenList();
    for (const char* name : {"Kit 1", "Kit 2"}) {
        TapOn(name, "delete");
        Tap("yes");
    }
    // With Kit 1 and Kit 2 gone, item 0 is still Kit 0 and every later item is two ahead: item 1
    // shows Kit 3 and item 8 shows Kit 10.
    ExpectOwnItemsInView(cardGrid, 9, [](int item) { return QString("Kit %1").arg(item ? item + 2 : 0); });
}

TEST_F(PresetListTest, TheCardsBelowADeletedKitMoveUpAsTheyAreWithTheirMiniatures) {
    LaunchToPlay(*this);
    Stock::Presets(20);
    OpenList();
    std::map<QString, std::pair<const ListCell*, QList<Node*>>> drawn;
    // Starts at 2 because Kit 1 is the one to be deleted and Kit 0 above it does not move.
    for (int kit = 2; kit < ListWindow::indexLength; ++kit) {
        const QString name = QString("Kit %1").arg(kit);
        const auto& card = static_cast<const PresetCard&>(CellNamed(name));
        drawn[name] = {&card, Miniature(card)};
    }

    TapOn("Kit 1", "delete");
    Tap("yes");
    Settle();
    ExpectOwnItemsInView(cardGrid, 19, [](int item) { return QString("Kit %1").arg(item ? item + 1 : 0); });
    for (const auto& [name, before] : drawn) {
        const auto& card = static_cast<const PresetCard&>(CellNamed(name));
        // Compares addresses, so a card that was rebuilt with equal content would fail; the same
        // cell and the same nodes must have moved up.
        EXPECT_EQ(&card, before.first) << name.toStdString();
        EXPECT_EQ(Miniature(card), before.second) << name.toStdString();
    }
}

TEST_F(PresetListTest, AfterEachDeletionEveryCardInViewDrawsThePiecesOfItsOwnKit) {
    LaunchToPlay(*this);
    Stock::Presets(20);
    OpenList();
    // Each deletion shifts the indexes of the kits below it: once Kit 5 and Kit 0 are gone, Kit 3
    // stands at index 2.
    for (const char* name : {"Kit 5", "Kit 0", "Kit 3"}) {
        TapOn(name, "delete");
        Tap("yes");
        Settle();
        for (const PresetCard* card : FindAll<PresetCard>()) {
            QStringList ids;
            for (const PresetKitPtr& kit : Control().activePresets.at(card->Index())->Kits())
                ids.append(kit->name);
            EXPECT_EQ(PieceIds(*card), ids) << "after " << name << ", card " << card->Index();
        }
    }
}

TEST_F(PresetListTest, CancellingADialogChangesNothingAndReturnsToTheTop) {
    LaunchToPlay(*this);
    Stock::Presets(30);
    OpenList();
    for (const char* button : {"delete", "duplicate"}) {
        // Scrolls away from the top first, since otherwise a vertical position of 1 after Back
        // would not show that the list had returned there.
        Wheel({0, 0}, -10);
        Settle();
        TapOn("Kit 16", button);
        Back();
        EXPECT_EQ(View().NormalizedPosition().y(), 1);
        EXPECT_EQ(Control().activePresets.size(), 30);
    }
    Tap("back");
    EXPECT_EQ(Host().NowPanel(), State::main_menu);
}

} // namespace
