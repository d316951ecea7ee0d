/*
 * Drives the kit editor by touch and keys and checks what it shows, what it stores and what it
 * keeps loaded. Template instances and samples are counted against a baseline taken in play, so a
 * count of 0 means that the editor has given back what it took. Several tests delay or reorder
 * loads, so that a request is overtaken by a later one or by leaving the editor.
 */
#include "support/EditorRig.h"

namespace {

using Status = CanvasEdit::EditStatus;
using Order = Templates::Schedule::Order;

// Clear of the three pieces that OpenEditor() places at y = 0, so a tap here reaches the stage.
constexpr QVector2D emptySpot{0, -4.5f};

class CanvasEditTest : public EditorRig {
protected:
    // The baseline has to be taken before Back() enters the editor, or the editor's own instances
    // and samples would be part of it. The kit has two snares, left and right, and a hihat in the
    // middle; tests refer to them as 0, 1 and 2.
    void OpenEditor(QSize windowSize = wide) {
        LaunchWith({KitAt("pop:snare", {-4, 0}), KitAt("pop:snare", {4, 0}), KitAt("pop:hihat", {0, 0})},
                   windowSize);
        instancesBefore = Templates::instance->LiveCount();
        samplesBefore = SoundPool::instance->LoadedCount();
        Back();
    }

    int Instances() const { return Templates::instance->LiveCount() - instancesBefore; }
    int Samples() const { return SoundPool::instance->LoadedCount() - samplesBefore; }
    // Reversed, so that what is asked for last arrives first.
    static void DelayLoads() { Templates::instance->SetSchedule({Order::reversed, 100}); }

    // Brings items with different parents into the same coordinates, so that their rectangles can
    // be compared.
    static QRectF OnCanvas(const QQuickItem& item) {
        return item.mapRectToItem(Stage::instance->Canvas(), item.boundingRect());
    }
    // True only if the whole item is within the canvas; one that is partly slid out doesn't count.
    static bool IsOnScreen(const QQuickItem& item) {
        return Stage::instance->Canvas()->boundingRect().contains(OnCanvas(item));
    }

    bool RingsLive(int index) const {
        const DrumKitUI* ring = Find<DrumKitUI>();
        return ring && ring->Position() == Live(index).Position();
    }

    int instancesBefore = 0;
    int samplesBefore = 0;
};

TEST_F(CanvasEditTest, ThePaletteAndTheChooserOpenAndCloseByTheirButtonsAndByATapOnTheStage) {
    OpenEditor();
    // Each row starts from the state the row before has left. The palette is the index of its set,
    // or -1 if none is open. The chosen set is remembered: after "set Metal" the palette opens at
    // 2 again, even after the way through editPlay and back.
    const struct {
        QString tap;
        Status status;
        int palette;
    } steps[] = {
        {"editPieces", Status::drum_kit_menu, 0},
        {"paletteSets", Status::drum_set_menu, 0},
        {"paletteSets", Status::drum_kit_menu, 0},
        {"paletteSets", Status::drum_set_menu, 0},
        {"set Metal", Status::drum_kit_menu, 2},
        {"paletteSets", Status::drum_set_menu, 2},
        {"editPieces", Status::edit, -1},
        {"editPieces", Status::drum_kit_menu, 2},
        {"paletteSets", Status::drum_set_menu, 2},
        {"", Status::edit, -1},
        {"editPlay", Status::edit, -1},
        {"back key", Status::edit, -1},
        {"editPieces", Status::drum_kit_menu, 2},
        {"editPieces", Status::edit, -1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        if (step.tap.isEmpty())
            TapAt(emptySpot);
        else if (step.tap == "back key")
            Back();
        else
            Tap(step.tap);
        Settle();
        EXPECT_EQ(CanvasEdit::instance->Status(), step.status);
        const QList<DrumKitMenu*> palettes = FindAll<DrumKitMenu>();
        EXPECT_LE(palettes.size(), 1);
        EXPECT_EQ(palettes.isEmpty() ? -1 : palettes.first()->Index(), step.palette);
        // Samples are held just for the open palette. Both sets used here have 12 pieces, so a set
        // that wasn't let go on the change would give 24.
        EXPECT_EQ(Samples(), step.palette < 0 ? 0 : 12);
        const auto* chooser = Find<DrumTypeMenu>();
        // The chooser may exist and be out of view, so finding it isn't enough.
        EXPECT_EQ(chooser && IsOnScreen(*chooser), step.status == Status::drum_set_menu);
    }
}

TEST_F(CanvasEditTest, EverySetsPaletteHoldsItsPiecesAndTheirSamples) {
    OpenEditor();
    Tap("editPieces");
    for (int set = 0; set < std::ssize(DrumKitList::drumSetData); ++set) {
        CanvasEdit::instance->ShowDrumKitMenu(set);
        Step();
        const std::vector<DtDrum>& drums = DrumKitList::drumSetData[set].drums;
        // The size of this set alone: the samples of the set before must be gone after a single
        // step.
        EXPECT_EQ(Samples(), std::ssize(drums));
        for (const DtDrum& drum : drums)
            EXPECT_TRUE(Find("palette " + drum.drumKitId)) << drum.drumKitId.toStdString();
    }
    Tap("paletteSets");
    // The loop ended at the last set, so the chooser has to be scrolled to its far end.
    EXPECT_TRUE(IsOnScreen(Get("set Rock 80s"))) << "the chooser opens at the current set";
    Back();
    EXPECT_EQ(Instances(), 0);
    EXPECT_EQ(Samples(), 0);
}

TEST_F(CanvasEditTest, ADragWithinThePaletteScrollsAndOneThatLeavesItAddsOnePiece) {
    OpenEditor();
    Tap("editPieces");
    const QQuickItem& item = Get("palette pop:floor");
    const QVector2D start = PointOf(item);
    const QVector2D scrolled = start - QVector2D(2, 0);
    Press(0, start);
    Slide(0, scrolled);
    EXPECT_NEAR(PointOf(item).x(), scrolled.x(), 0.25);
    Settle();
    EXPECT_EQ(LiveKit().size(), 3U);

    // From here on the new piece is still loading while the finger moves and lifts.
    DelayLoads();
    // The finger leaves the palette, comes back to it and goes on, which must still add a single
    // piece.
    for (const QVector2D point : {QVector2D(1, 1), scrolled, QVector2D(2, -3)}) {
        Move(0, point);
        Step();
    }
    Release(0);
    Settle();
    ASSERT_EQ(StoredKit().size(), 4U) << "a piece that arrives after the finger has lifted is saved";
    // The piece stands at the first of the three points, though the finger went on before lifting.
    // Its order is 3, the next after 0, 1 and 2.
    EXPECT_LT(LivePiece("pop:floor").Position().distanceToPoint({1, 1}), 0.02);
    EXPECT_EQ(LivePiece("pop:floor").order, 3);
    EXPECT_TRUE(Find<DrumKitInfo>());
}

TEST_F(CanvasEditTest, WhatArrivesLateIsLoadedOnceAndShownOnlyIfItIsStillWanted) {
    OpenEditor();
    DelayLoads();
    // An even number of presses ends with the palette closed, so its late arrival must not open it
    // or keep its samples.
    for (int press = 0; press < 4; ++press)
        TapQuickly("editPieces");
    // The last tap wins, so piece 1 gets the ring and the panel. The three pieces need two panels,
    // as 0 and 1 are both snares.
    for (const int piece : {0, 2, 1})
        TapAt(Live(piece).Position());
    Settle();
    EXPECT_EQ(Instances(), 5) << "bar, palette, ring and two panels";
    EXPECT_FALSE(Find<DrumKitMenu>());
    EXPECT_EQ(Samples(), 0);
    ASSERT_EQ(FindAll<DrumKitInfo>().size(), 1);
    EXPECT_EQ(Get<Label>("infoOrder").Text(), "1");
    EXPECT_EQ(Get<DrumKitUI>().Position(), Live(1).Position());

    Back();
    Back();
    // The selection is taken back before anything can arrive, so neither panel nor ring may
    // appear.
    TapAt(Live(0).Position());
    TapAt(emptySpot);
    Settle();
    EXPECT_FALSE(Find<DrumKitInfo>());
    EXPECT_FALSE(Find<DrumKitUI>());
}

TEST_F(CanvasEditTest, LeavingWhileThingsLoadLeavesNothingBehind) {
    OpenEditor();
    DelayLoads();
    TapAt(Live(0).Position());
    TapQuickly("editPieces");
    Back();
    EXPECT_EQ(Instances(), 0);
    EXPECT_EQ(Samples(), 0);

    Key(Qt::Key_Escape);
    TapAt(Live(0).Position());
    Back();
    EXPECT_EQ(Instances(), 0) << "not even the bar had arrived";
    EXPECT_FALSE(Find<CanvasEdit>());
}

TEST_F(CanvasEditTest, ComingBackBeforeTheBarIsOutKeepsItAndRenewsItsTitle) {
    OpenEditor();
    // A QPointer turns null when its object is deleted, so the comparison below proves that the
    // same bar has lived on.
    const QPointer<EditMenu> bar = Find<EditMenu>();
    Key(Qt::Key_Escape);
    Wait(0.1);
    // Changes the preset's name while the editor is on its way out; the bar that is kept must not
    // show its former title.
    DrumManager::instance->SaveDuplicatePreset("Copy");
    Back();
    ASSERT_EQ(Find<EditMenu>(), bar);
    EXPECT_TRUE(IsOnScreen(*bar));
    EXPECT_EQ(bar->edit_title->Text(), "- Copy -");
}

TEST_F(CanvasEditTest, ALoadThatFailedIsTriedAgainAtTheNextRequest) {
    OpenEditor();
    Templates::instance->SetSchedule({.failing = {"DrumKitInfoLayout"}});
    Select(Live(0));
    EXPECT_FALSE(Find<DrumKitInfo>());
    EXPECT_EQ(log.TakeErrors().size(), 1);
    // With the fault gone, selecting the same piece again must start a new load and not keep to
    // the failed one.
    Templates::instance->SetSchedule({});
    Select(Live(0));
    EXPECT_TRUE(Find<DrumKitInfo>());
}

TEST_F(CanvasEditTest, ThePresetMenuLeadsToItsPanelsAndClosesByItself) {
    OpenEditor();
    TapQuickly("editPresets");
    // The two waits enclose the moment of closing: still open after 4.9 seconds, gone after 5.1.
    Wait(4.9);
    EXPECT_TRUE(Find("editNewKit"));
    Wait(0.2);
    EXPECT_FALSE(Find("editNewKit"));
    // The second tap on the same button closes the menu, without waiting for the time to run out.
    Tap("editPresets");
    Tap("editPresets");
    EXPECT_FALSE(Find("editNewKit"));

    using enum CanvasPanel::State;
    for (const auto& [button, panel] : {std::pair{"editNewKit", preset_new},
                                        {"editLoadKit", custom_preset_load},
                                        {"editDuplicateKit", preset_duplicate}}) {
        Tap("editPresets");
        Tap(button);
        EXPECT_EQ(Host().NowPanel(), panel);
        Back();
    }
}

TEST_F(CanvasEditTest, ThePanelAndItsDialStandOnScreenOppositeThePiece) {
    for (const QSize size : {tablet, ultraWide}) {
        OpenEditor(size);
        const QRectF canvas = Stage::instance->Canvas()->boundingRect().adjusted(32, 32, -32, -32);
        for (const int piece : {0, 1, 2}) {
            Select(Live(piece));
            const QRectF panel = OnCanvas(Get<DrumKitInfo>());
            // Piece 1 stands on the right at x = 4, so its panel goes to the left corner. The
            // pieces on the left and in the middle have theirs on the right. The canvas was
            // reduced by 32 on each side, which is the panel's margin.
            EXPECT_EQ(piece == 1 ? panel.bottomLeft() : panel.bottomRight(),
                      piece == 1 ? canvas.bottomLeft() : canvas.bottomRight());
            Tap("infoAlt");
            EXPECT_TRUE(IsOnScreen(Get("markerDial")));
            Tap("infoAlt");
        }
    }
}

TEST_F(CanvasEditTest, APanelHasThePickersOfItsKindsZones) {
    const struct {
        const char* id;
        bool alt;
        bool mute;
    } kinds[] = {{"pop:kick", false, false}, {"pop:tom_m", false, false}, {"pop:snare", true, false},
                 {"pop:hihat", true, true},  {"pop:ride", false, true},   {"pop_rock:crash_4", false, true},
                 {"pop:china", false, true}, {"pop:splash", false, true}};
    std::vector<PresetKitV2> kit;
    for (const auto& kind : kinds)
        kit.push_back(KitAt(kind.id, {}));
    LaunchWith(kit);
    Back();
    for (int index = 0; index < std::ssize(kinds); ++index) {
        // Chosen by index, because the pieces lie on top of each other and a tap couldn't tell
        // them apart.
        CanvasEdit::instance->ShowDrumKitInfo(index);
        Settle();
        EXPECT_EQ(Find("infoAlt") != nullptr, kinds[index].alt) << kinds[index].id;
        EXPECT_EQ(Find("infoMute") != nullptr, kinds[index].mute) << kinds[index].id;
    }
}

TEST_F(CanvasEditTest, APickerPointsWhereTheMarkerGoesAndSavesOnlyAChange) {
    OpenEditor();
    // A turned piece carries its markers round with it, so the dial has to be turned alike for the
    // directions to agree.
    Live(2).RotateDrumKit(100);
    Select(Live(2));
    Tap("infoAlt");
    Tap("infoMute");
    // Opening the second picker has closed the dial of the first.
    ASSERT_EQ(FindAll("markerDial").size(), 1);
    const QVector2D onDial = PointOf(Get("marker 4")) - PointOf(Get("marker 0"));
    Tap("marker 4");
    EXPECT_FALSE(Find("markerDial"));
    EXPECT_EQ(StoredKit()[2].mute, 4);
    // Dial and piece differ in size, so both offsets are normalized and only their directions
    // compared.
    const QVector2D onPiece = Live(2).imgMute->Position() - Live(2).Position();
    EXPECT_LT(onDial.normalized().distanceToPoint(onPiece.normalized()), 0.01);

    // A trace for an unwanted save: the volume changes on the live piece alone, and picking marker
    // 4 again is no change. If that saved, the stored volume would be 0.5 and not 1.
    Live(2).SetVolume(0.5f);
    PickMarker("infoMute", 4);
    EXPECT_EQ(StoredKit()[2].volume, 1);

    Tap("infoMute");
    Select(Live(0));
    Select(Live(2));
    EXPECT_FALSE(Find("markerDial")) << "hiding the panel has closed it";
    PickMarker("infoMute", 0);
    EXPECT_EQ(StoredKit()[2].mute, 0);
}

TEST_F(CanvasEditTest, ATapJustAfterAMenuClosedByItselfReachesNothingBeneathIt) {
    OpenEditor();
    for (const auto& [toggle, item] : {std::pair{"editPresets", "editNewKit"}, {"infoAlt", "marker 4"}}) {
        SCOPED_TRACE(toggle);
        Select(Live(0));
        TapQuickly(toggle);
        // The place is noted while the item exists, since it can't be looked up after the menu has
        // closed.
        const QVector2D late = PointOf(Get(item));
        Wait(5);
        ASSERT_FALSE(Find(item));
        TapAt(late);
        Wait(0.25);
        TapAt(late);
        Settle();
        // A tap that got through to the stage would have taken the ring off piece 0.
        EXPECT_TRUE(RingsLive(0));
        EXPECT_EQ(Canvases().NowCanvas(), Canvas::edit);

        Wait(0.1);
        TapAt(late);
        Settle();
        EXPECT_FALSE(RingsLive(0)) << "a tap after the pause takes its course";
    }
}

TEST_F(CanvasEditTest, APanelThatComesUpUnderTheFingerDoesNotTakeItsPress) {
    OpenEditor();
    Select(Live(2));
    const QVector2D deleteButton = PointOf(Get("infoDelete"));
    // Makes the piece large enough to lie under the delete button. Once the panel is away, a tap
    // there selects the piece and brings the panel up beneath the finger, whose release must not
    // count as a press of the button.
    Live(2).ScaleDrumKit(6);
    DrumManager::instance->GenerateGamePlay();
    CanvasEdit::instance->SetEdit();
    TapAt(deleteButton);
    Settle();
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::edit);
    EXPECT_TRUE(Find<DrumKitInfo>());
}

} // namespace
