/*
 * Drives the kit list and the edit bar by taps and typed names, then reads the outcome from the
 * list, the editor's title and the pieces on the surface. Tests launch again midway, so that what
 * is checked afterwards has to come from storage. The helpers expect the right screen to be open
 * already: Back() leads from the play screen to the editor, where TapInEditor() works.
 */
#include "engine/DrumManager.h"
#include "support/ListRig.h"
#include "support/Play.h"
#include "support/Stock.h"

namespace {

using testing::ElementsAre;

class KitLibraryJourney : public ListTest {
protected:
    void OpenListFromMenu() {
        OpenMenu();
        Tap("menuPresets");
    }

    void TapInEditor(const QString& button) {
        Tap("editPresets");
        Tap(button);
    }

    /// The field has the keyboard without being touched.
    void EnterName(const QString& name) {
        Type(name);
        Key(Qt::Key_Return);
        Settle();
    }

    // Compares the name in the dialog before answering, so a tap that met the wrong row is
    // reported. EXPECT does not stop the deletion.
    void Delete(const QString& name) {
        TapOn(name, "delete");
        EXPECT_EQ(TextOf("dialogName"), name);
        Tap("yes");
    }

    // Takes the part before the colon of the first piece's name, so "jazz:snare" gives "jazz". An
    // empty surface gives an empty string, and the other pieces are not looked at.
    static QString SetOnSurface() {
        const PresetKitList kits = DrumManager::instance->GetPresetKitChilds();
        return kits.empty() ? "" : kits.front()->name.section(':', 0, 0);
    }
};

TEST_F(KitLibraryJourney, KitsAreMadeCopiedAndOpenedAndSurviveARestart) {
    LaunchToPlay(*this);
    OpenListFromMenu();
    TapOn("Jazz Drum Set", "duplicate");
    EnterName("ジャズ <b>2</b>");
    EXPECT_EQ(Control().GetNowPresetName(), "Pop Drum Set") << "a listed kit's copy only joins the list";
    TapOn("ジャズ <b>2</b>", "load");
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
    EXPECT_EQ(SetOnSurface(), "jazz");
    TapAt(Stock::SnarePoint());
    EXPECT_GT(Listen(0.2).Peak(), 0.05);

    Back();
    // Unlike a copy made in the list, one made here becomes the current kit: the title changes
    // while the jazz pieces stay.
    TapInEditor("editDuplicateKit");
    EnterName("طبول");
    EXPECT_EQ(TextOf("editTitle"), "- طبول -");
    EXPECT_EQ(SetOnSurface(), "jazz");

    TapInEditor("editNewKit");
    // Declining must leave no entry behind, or the count at the end would be 17 + 4.
    Type("Never made");
    Tap("no");
    TapInEditor("editNewKit");
    EnterName("Größe");
    EXPECT_EQ(TextOf("editTitle"), "- Größe -");
    EXPECT_EQ(SetOnSurface(), "");

    TapInEditor("editLoadKit");
    Tap("back");
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::edit);

    LaunchToPlay(*this);
    OpenListFromMenu();
    // The newest kit comes first, and all three stand before the kit that was there already.
    EXPECT_THAT(Names().first(4), ElementsAre("Größe", "طبول", "ジャズ <b>2</b>", "Pop Drum Set"));
    EXPECT_EQ(Control().activePresets.size(), 17 + 3);
}

TEST_F(KitLibraryJourney, TheCurrentKitAndTheLastOneCanBeDeleted) {
    LaunchToPlay(*this);
    Stock::Presets(3);
    OpenListFromMenu();
    // Loading Kit 2 makes it the current kit, so the deletion below has to put another one on the
    // surface.
    TapOn("Kit 2", "load");

    OpenListFromMenu();
    Delete("Kit 2");
    EXPECT_THAT(Names(), ElementsAre("Kit 0", "Kit 1"));
    EXPECT_EQ(SetOnSurface(), "pop");
    Delete("Kit 1");
    Delete("Kit 0");
    EXPECT_THAT(Names(), ElementsAre());
    EXPECT_EQ(SetOnSurface(), "");

    // An emptied library has to stay empty over a restart; the list further down then holds the
    // new kit alone.
    LaunchToPlay(*this);
    EXPECT_EQ(SetOnSurface(), "");
    Back();
    TapInEditor("editNewKit");
    EnterName("Afresh");
    TapInEditor("editLoadKit");
    EXPECT_THAT(Names(), ElementsAre("Afresh"));
}

TEST_F(KitLibraryJourney, WithNoKitLeftTheFirstEditMakesOneThatCanBeCopiedAndOutlivesARestart) {
    LaunchToPlay(*this);
    Stock::Presets(2);
    OpenListFromMenu();
    Delete("Kit 1");
    Delete("Kit 0");
    Back();
    Back();
    ASSERT_EQ(Canvases().NowCanvas(), Canvas::play);

    Back();
    EXPECT_EQ(TextOf("editTitle"), "");
    Tap("editPieces");
    // Drags the snare out of the palette, first straight up and then across to (2, 0). Dropping it
    // is the first edit, and with no kit to hold it "New Kit" is made.
    const QVector2D item = PointOf(Get("palette pop:snare"));
    Press(0, item);
    Slide(0, {item.x(), 1.5f});
    Settle();
    Slide(0, {2, 0});
    Release(0);
    Settle();
    EXPECT_EQ(TextOf("editTitle"), "- New Kit -");

    TapInEditor("editDuplicateKit");
    EnterName("Copy");
    EXPECT_EQ(TextOf("editTitle"), "- Copy -");

    LaunchToPlay(*this);
    EXPECT_EQ(SetOnSurface(), "pop");
    EXPECT_LT(LivePiece("pop:snare").Position().distanceToPoint({2, 0}), 0.05);
    Back();
    EXPECT_EQ(TextOf("editTitle"), "- Copy -");
    TapInEditor("editLoadKit");
    EXPECT_THAT(Names(), ElementsAre("Copy", "New Kit"));
}

// There is no stored kit to copy here, so the copy is taken from the surface. The list must then
// hold "Kept" alone, without a "New Kit" made on the side.
TEST_F(KitLibraryJourney, WithNoKitLeftACopyFromTheEditBarHoldsWhatTheSurfaceShows) {
    LaunchToPlay(*this);
    Stock::Presets(1);
    OpenListFromMenu();
    Delete("Kit 0");
    Back();
    Back();
    Back();
    TapInEditor("editDuplicateKit");
    EnterName("Kept");
    EXPECT_EQ(TextOf("editTitle"), "- Kept -");
    TapInEditor("editLoadKit");
    EXPECT_THAT(Names(), ElementsAre("Kept"));
}

} // namespace
