/*
 * Opens the mixer on small kits, works its knobs, faders and buttons as a hand would, and compares
 * three things: the strip, the live piece and the stored kit. A control changes the live piece at
 * once, while the stored kit changes only with a save, so many tests read both. The sound tests
 * also record the output and hold the meters against it.
 */
#include "editor/mixer/AudioMixerItem.h"
#include "editor/mixer/PanelAudioMixer.h"
#include "support/EditorRig.h"

#include <cmath>
#include <map>

namespace {

class AudioMixerTest : public EditorRig {
protected:
    // The launch ends in play, so Back() leads to the editor, where the mixer's button is. The
    // pieces share one spot, as the mixer doesn't depend on where they stand.
    void OpenMixer(const QStringList& ids) {
        std::vector<PresetKitV2> kit;
        for (const QString& id : ids)
            kit.push_back(KitAt(id, {}));
        LaunchWith(kit);
        Back();
        Tap("editMixer");
    }

    AudioMixerItem& Strip(const QString& id) const { return Get<AudioMixerItem>("strip " + id); }
};

TEST_F(AudioMixerTest, StripsStandInTheOrderOfTheirKindsHoweverTheyArrive) {
    LaunchWith({KitAt("pop:crash_1", {}), KitAt("rock:snare", {}), KitAt("pop:kick", {}),
                KitAt("pop:hihat", {}), KitAt("jazz:snare", {}), KitAt("80s_rock:floor_2", {})});
    // Set after the launch, so that it is the strips that arrive shuffled and not the pieces of
    // the kit.
    Templates::instance->SetSchedule({Templates::Schedule::Order::shuffled, 30});
    Host().ShowGameAudioMixer();
    Settle();
    float x = 16;
    // Sorted by kind, and within a kind by place in the kit: rock:snare comes before jazz:snare in
    // both.
    for (const char* id :
         {"rock:snare", "jazz:snare", "80s_rock:floor_2", "pop:kick", "pop:hihat", "pop:crash_1"}) {
        EXPECT_EQ(Strip(id).AnchoredPosition(), QVector2D(x, 16)) << id;
        x += 527;
    }
    // After six strips x is 16 + 6 * 527 = 3178, which leaves a margin of 16 at the end as well.
    EXPECT_EQ(Get<ScrollView>("mixerRow").content->width(), x);
    Back();
    EXPECT_EQ(Host().NowPanel(), State::main_menu);
}

TEST_F(AudioMixerTest, TheRowScrollsButNeverByADragOnAKnobOrAFader) {
    OpenMixer({"pop:snare", "pop:tom_h", "pop:tom_m", "pop:kick", "pop:ride", "pop:hihat", "pop:china"});
    const auto& row = Get<ScrollView>("mixerRow");
    const auto dragLeftFrom = [this](const QString& control) {
        const QVector2D start = PointOf(Get(control, &Strip("pop:kick")));
        Drag(start, start - QVector2D(4, 0));
        Settle();
    };
    for (const char* control : {"pitchKnob", "panKnob", "volumeFader"}) {
        dragLeftFrom(control);
        EXPECT_EQ(row.NormalizedPosition().x(), 0) << control;
    }
    // The same drag on the play button does scroll, and it must not count as a tap: nothing may
    // sound.
    dragLeftFrom("stripPlay");
    EXPECT_GT(row.NormalizedPosition().x(), 0.2);
    EXPECT_EQ(Listen(0.1).Peak(), 0);
}

TEST_F(AudioMixerTest, AKnobTurnsADegreeForThreePixelsAndReportsTenths) {
    OpenMixer({"pop:snare", "pop:tom_h", "pop:kick"});
    QLocale::setDefault(QLocale("de_DE"));
    AudioMixerItem& strip = Strip("pop:kick");
    // A value of 1 takes 150 degrees, or 450 pixels. 30 pixels are 0.067 and become 0.1; -15 are
    // -0.033 and become 0, without a minus sign; 500 stop at 1. From 0.5, -90 pixels take off 0.2.
    // At the low end pitch stops at -0.95, which the text rounds to -1.
    const struct {
        float from;
        float pixels;
        float stored;
        const char* text;
    } turns[] = {{0, 30, 0.1f, "0,1"},    {0, -15, 0, "0"},         {0, 500, 1, "1"},
                 {0, -450, -0.95f, "-1"}, {0, -405, -0.9f, "-0,9"}, {0.5f, -90, 0.3f, "0,3"}};
    for (const auto& turn : turns) {
        strip.SetPitchValue(turn.from);
        TurnKnob(strip, "pitchKnob", turn.pixels);
        EXPECT_EQ(LivePiece("pop:kick").pitch, turn.stored) << turn.pixels;
        EXPECT_EQ(strip.txPitch->Text(), turn.text) << turn.pixels;
    }
}

TEST_F(AudioMixerTest, AQuickTurnCountsAsFarAsTheHandMovedFromThePress) {
    OpenMixer({"pop:snare", "pop:kick"});
    AudioMixerItem& strip = Strip("pop:kick");
    // -150 pixels are -0.33, rounded to -0.3. Rounding must apply to the whole way: 40 moves of
    // 3.75 pixels are 0.008 each and would all round to nothing.
    for (const int moves : {1, 2, 3, 10, 40}) {
        strip.SetPanValue(0);
        TurnKnob(strip, "panKnob", -150, moves);
        EXPECT_FLOAT_EQ(LivePiece("pop:kick").pan, -0.3f) << moves << " moves";
    }
}

TEST_F(AudioMixerTest, OnlyPlayAndResetSaveAndOnlyAChangeOfAHundredth) {
    OpenMixer({"pop:snare", "pop:kick"});
    AudioMixerItem& snare = Strip("pop:snare");
    AudioMixerItem& kick = Strip("pop:kick");
    // 0.003 away from the stored 1, less than a hundredth, so the tap on play below saves nothing.
    snare.SetVolumeValue(0.997f);
    kick.SetVolumeValue(0.125f);
    EXPECT_EQ(kick.txVolume->Text(), "12");
    Tap(Get("stripPlay", &snare));
    EXPECT_EQ(StoredKit()[0].volume, 1);

    // -225 of 450 pixels are -0.5, a change large enough for play to save. That save also stores
    // the kick's 0.125, set earlier on the other strip.
    TurnKnob(snare, "panKnob", -225);
    Tap(Get("stripPlay", &snare));
    EXPECT_EQ(StoredKit()[0].pan, -0.5f);
    EXPECT_EQ(StoredKit()[1].volume, 0.125f) << "a save takes in every strip";

    TurnKnob(snare, "pitchKnob", 90);
    MoveFader(snare, 0.3f);
    for (const char* reset : {"panReset", "pitchReset", "volumeReset"})
        Tap(Get(reset, &snare));
    EXPECT_EQ(StoredKit()[0], KitAt("pop:snare", {}));

    // No play or reset follows: the live piece keeps 0.8 after the mixer closes, while the stored
    // kit stays at 0.125.
    MoveFader(kick, 0.8f);
    Back();
    EXPECT_NEAR(LivePiece("pop:kick").volume, 0.8, 0.01);
    EXPECT_EQ(StoredKit()[1].volume, 0.125f);
}

TEST_F(AudioMixerTest, TheMetersStartAtTheLevelOfEachSideAndDrainWithTheSound) {
    OpenMixer({"pop:ride"});
    AudioMixerItem& strip = Strip("pop:ride");
    strip.SetVolumeValue(0.8f);
    strip.SetPanValue(0.4f);
    // Pan to the right lowers the left side only: 0.8 * (1 - 0.4) = 0.48, against the full 0.8 on
    // the right.
    const auto expectLevels = [&strip](double share) {
        EXPECT_NEAR(strip.leftSpectrum->FillAmount(), 0.48 * share, 0.01);
        EXPECT_NEAR(strip.rightSpectrum->FillAmount(), 0.8 * share, 0.01);
    };
    const double length = Live(0).ClipLengthA();
    expectLevels(0);
    // The second play begins while the meters are half drained and must set them back to the full
    // level.
    for (int play = 0; play < 2; ++play) {
        TapQuickly("stripPlay");
        expectLevels(1);
        Wait(length / 2);
        expectLevels(0.5);
    }
    Wait(length / 2);
    EXPECT_EQ(strip.rightSpectrum->FillAmount(), 0);
}

TEST_F(AudioMixerTest, PitchTurnsBySoManyOctavesAndTheMetersDrainWithTheSoundAsItPlays) {
    OpenMixer({"pop:kick"});
    AudioMixerItem& strip = Strip("pop:kick");
    const double length = Live(0).ClipLengthA();
    // The last moment at which it is still heard.
    const auto end = [](const Sound& sound) {
        int frame = sound.FrameCount();
        // Values are left and right in turn, so 2 * frame - 1 is the right side of the last frame
        // still counted.
        while (frame > 0 && std::abs(sound.values[2 * frame - 1]) < 1e-4f)
            --frame;
        return frame / 44100.0;
    };

    std::map<float, double> ends;
    for (const float knob : {0.0f, -1.0f, 1.0f}) {
        SCOPED_TRACE(knob);
        strip.SetPitchValue(knob);
        const double rate = std::exp2(knob);
        TapQuickly("stripPlay");
        // Stops at 95% of the expected length, where the meter must be low but not yet empty. The
        // rest runs past 105%, which leaves room for the small variation in rate.
        const Sound played = Listen(0.95 * length / rate);
        EXPECT_GT(strip.rightSpectrum->FillAmount(), 0);
        EXPECT_LT(strip.rightSpectrum->FillAmount(), 0.1);
        const Sound rest = Listen(0.1 * length / rate + 0.1);
        EXPECT_EQ(strip.rightSpectrum->FillAmount(), 0);
        EXPECT_EQ(rest.Slice(0.1 * length / rate + 0.02, 0.1 * length / rate + 0.1).Peak(), 0);
        // The two recordings are joined so that the end is measured from the start of the play.
        Sound whole = played;
        whole.values.insert(whole.values.end(), rest.values.begin(), rest.values.end());
        ends[knob] = end(whole);
    }
    // Each play also varies its rate by up to 2%.
    EXPECT_NEAR(ends[-1] / ends[0] / 2, 1, 0.025);
    EXPECT_NEAR(ends[1] / ends[0] * 2, 1, 0.025);
}

TEST_F(AudioMixerTest, AStripThatFailsIsReportedAndClosingCancelsThoseThatStillLoad) {
    schedule.failing = {"AudioMixerItemLayout"};
    OpenMixer({"pop:snare"});
    EXPECT_TRUE(log.TakeErrors().contains("Failed to load addressable: pop:snare"));
    Back();

    const int instances = Templates::instance->LiveCount();
    // Set once the editor is up, so that the delay falls on the mixer: the panel arrives while its
    // strips are still loading.
    Templates::instance->SetSchedule({.delayFrames = 20});
    TapQuickly("editMixer");
    WaitUntil([this] { return Find<PanelAudioMixer>() != nullptr; });
    Wait(0.1);
    Key(Qt::Key_Escape);
    Back();
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::edit);
    EXPECT_EQ(Templates::instance->LiveCount(), instances);
}

} // namespace
