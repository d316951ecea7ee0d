// Measures what a sound server of its own hears of the app, to the sample: the metronome's intervals, a
// replay's, the gaps of silence after live strokes, a capture's intervals and the time from a press to
// its sound, beside a bare SDL player with the same buffer. Run it under an X server:
//
//     xvfb-run -s "-screen 0 1280x720x24" build/release/bin/pulsara-output-bench [folder for the WAVs]
//         [--onsets] [--only bare,live,replay,metronome] [--replays N] [--pieces N] [--interval S]
//
// With --pieces, the app plays a crowded kit of that many pieces, and the strokes fall on its snare;
// --interval sets the seconds between the live strokes, 0.25 unless given.
//
// Each part waits for the sink to fall quiet first, and counts its onsets against what was played.

#include "app/App.h"
#include "engine/AudioRenderer.h"
#include "engine/DrumManager.h"
#include "engine/MediaPlay.h"
#include "engine/SoundRecord.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/Drivers.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "state/GameControl.h"
#include "state/StaticData.h"
#include "support/Play.h"
#include "support/SoundServer.h"
#include "support/Stock.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// Where the sounds heard are written as well, when a folder is given.
QString keepIn;
/// Whether every onset of the metronome and the replay is printed.
bool printOnsets = false;
/// Seconds between the live strokes.
double strokeInterval = 0.25;

/// Presses through the X server's test extension, whose libraries are opened as the bench runs.
class FakeInput {
public:
    FakeInput() {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW);
        void* test = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !test)
            throw std::runtime_error("No X test extension");
        open = reinterpret_cast<decltype(open)>(dlsym(x11, "XOpenDisplay"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(x11, "XFlush"));
        keycode = reinterpret_cast<decltype(keycode)>(dlsym(x11, "XKeysymToKeycode"));
        button = reinterpret_cast<decltype(button)>(dlsym(test, "XTestFakeButtonEvent"));
        motion = reinterpret_cast<decltype(motion)>(dlsym(test, "XTestFakeMotionEvent"));
        key = reinterpret_cast<decltype(key)>(dlsym(test, "XTestFakeKeyEvent"));
        display = open(nullptr);
        if (!display)
            throw std::runtime_error("No X display");
    }

    /// Gives the moment of the press.
    Clock::time_point Click(QPoint global) {
        motion(display, -1, global.x(), global.y(), 0);
        flush(display);
        button(display, 1, 1, 0);
        flush(display);
        const Clock::time_point pressed = Clock::now();
        button(display, 1, 0, 0);
        flush(display);
        return pressed;
    }

    void Escape() {
        const unsigned code = keycode(display, 0xff1b);
        key(display, code, 1, 0);
        key(display, code, 0, 0);
        flush(display);
    }

private:
    void* display = nullptr;
    void* (*open)(const char*) = nullptr;
    int (*flush)(void*) = nullptr;
    unsigned char (*keycode)(void*, unsigned long) = nullptr;
    int (*button)(void*, unsigned, int, unsigned long) = nullptr;
    int (*motion)(void*, int, int, int, unsigned long) = nullptr;
    int (*key)(void*, unsigned, int, unsigned long) = nullptr;
};

/// Lets the app run for that long.
void Run(double seconds) {
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

double Milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

/// The system's load over the last minute, as the figures are read against it.
double LoadAverage() {
    double load = -1;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = -1;
        std::fclose(file);
    }
    return load;
}

/// Median, 95th centile and worst of the sizes of the errors, in milliseconds.
void Report(const char* what, std::vector<double> errors) {
    for (double& error : errors)
        error = std::abs(error);
    std::ranges::sort(errors);
    if (errors.empty())
        return void(std::printf("%-46s no onsets\n", what));
    const auto at = [&errors](double share) {
        return errors[std::min(errors.size() - 1, static_cast<std::size_t>(share * errors.size()))];
    };
    std::printf("%-46s n=%3zu  median %6.2f  95th %6.2f  worst %6.2f ms  load %.1f\n", what, errors.size(),
                at(0.5), at(0.95), errors.back(), LoadAverage());
    std::fflush(stdout);
}

/// The onsets heard between those moments.
std::vector<SoundServer::Recording::Onset> OnsetsBetween(const SoundServer::Recording& heard,
                                                         Clock::time_point from, Clock::time_point to,
                                                         double gap = 0.03) {
    std::vector<SoundServer::Recording::Onset> onsets;
    for (const auto& onset : heard.Strikes(0.1f, 2, gap)) {
        if (onset.heardAt >= from && onset.heardAt < to)
            onsets.push_back(onset);
    }
    return onsets;
}

/// Reports a run of onsets that should lie `interval` apart: the count against what was played, the
/// errors of the intervals, and each onset's distance from the straight line that fits them all (whose
/// slope shows how far the sink's clock and the steady clock part). An onset that comes too soon after
/// another counts as an extra, and a longer pause as missing beats, so neither spoils the figures.
void ReportGrid(const std::string& what, const std::vector<SoundServer::Recording::Onset>& onsets,
                double interval, int played) {
    std::vector<double> intervals;
    // The beat of each onset that is not an extra, and its time.
    std::vector<std::pair<double, double>> beats;
    int extra = 0;
    int missing = 0;
    for (std::size_t i = 0; i < onsets.size(); ++i) {
        const double since = i == 0 ? interval : onsets[i].seconds - onsets[i - 1].seconds;
        const double count = std::round(since / interval);
        if (count < 1) {
            ++extra;
            continue;
        }
        missing += static_cast<int>(count) - 1;
        if (i > 0 && count == 1)
            intervals.push_back((since - interval) * 1000);
        beats.emplace_back(beats.empty() ? 0 : beats.back().first + count, onsets[i].seconds);
    }
    std::printf("%-46s %zu onsets for %d played, %d extra, %d missing\n", (what + ":").c_str(), onsets.size(),
                played, extra, missing);
    if (printOnsets) {
        for (std::size_t i = 0; i < onsets.size(); ++i)
            std::printf("    onset %2zu at %9.4f s, %8.2f ms after the one before\n", i, onsets[i].seconds,
                        i == 0 ? 0.0 : (onsets[i].seconds - onsets[i - 1].seconds) * 1000);
    }
    Report((what + ": interval error").c_str(), intervals);
    if (beats.size() < 3)
        return;
    double meanBeat = 0;
    double meanTime = 0;
    for (const auto& [beat, time] : beats) {
        meanBeat += beat / static_cast<double>(beats.size());
        meanTime += time / static_cast<double>(beats.size());
    }
    double covariance = 0;
    double variance = 0;
    for (const auto& [beat, time] : beats) {
        covariance += (beat - meanBeat) * (time - meanTime);
        variance += (beat - meanBeat) * (beat - meanBeat);
    }
    const double slope = covariance / variance;
    std::vector<double> offLine;
    for (const auto& [beat, time] : beats)
        offLine.push_back((time - meanTime - slope * (beat - meanBeat)) * 1000);
    std::printf("%-46s %.4f ms (%+.0f ppm)\n", (what + ": fitted interval").c_str(), slope * 1000,
                (slope / interval - 1) * 1e6);
    Report((what + ": off the fitted grid").c_str(), offLine);
}

/// Lets the app run until the sink has been silent for half a second, so that nothing that still rings
/// (such as the playback of a capture) is heard in the next measurement.
void AwaitQuiet(const SoundServer& server) {
    constexpr double quietFor = 0.5;
    const SoundServer::Recording heard = server.Record();
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        Run(0.1);
        const Sound sound = heard.Heard();
        const auto recent = static_cast<std::size_t>(quietFor * SoundServer::frameRate);
        if (static_cast<std::size_t>(sound.FrameCount()) < recent)
            continue;
        const auto last = std::span(sound.values).last(2 * recent);
        if (std::ranges::all_of(last, [](float value) { return std::abs(value) < 0.001f; }))
            return;
    }
    std::printf("The sink did not fall quiet within 20 s\n");
}

void Keep(const SoundServer::Recording& heard, const QString& name) {
    if (!keepIn.isEmpty())
        heard.Heard().Write(keepIn + "/" + name + ".wav");
}

QPoint GlobalOf(QVector2D world) {
    const QVector2D screen = StaticData::WorldToScreenPoint(world.x(), world.y());
    return Stage::instance->Window().mapToGlobal(Stage::instance->ScreenToWindow(screen).toPoint());
}

QQuickItem* Named(const QString& name) {
    for (QQuickItem* item : Stage::instance->Window().contentItem()->findChildren<QQuickItem*>(name)) {
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

/// Presses at that point every `interval`, and gives the moments of the presses.
std::vector<Clock::time_point> Strokes(FakeInput& input, QPoint point, int count, double interval) {
    std::vector<Clock::time_point> presses;
    for (int i = 0; i < count; ++i) {
        presses.push_back(input.Click(point));
        Run(interval);
    }
    return presses;
}

/// When the window is handed each press, on the main thread: later than the press by as long as the
/// main thread was busy, with the drawing of a frame among other things.
class PressClock : public QObject {
public:
    std::vector<Clock::time_point> handed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            handed.push_back(Clock::now());
        return QObject::eventFilter(watched, event);
    }
};

void PressToSound(const char* what, const SoundServer::Recording& heard,
                  const std::vector<Clock::time_point>& presses) {
    std::vector<double> latencies;
    for (const auto& onset :
         OnsetsBetween(heard, presses.front(), presses.back() + std::chrono::seconds(1))) {
        const auto press = std::ranges::upper_bound(presses, onset.heardAt);
        if (press != presses.begin())
            latencies.push_back(Milliseconds(onset.heardAt - *std::prev(press)));
    }
    Report(what, latencies);
}

/// The runs of silence that begin within 120 ms of an onset, while the stroke still rings.
int GapsAfterStrokes(const SoundServer::Recording& heard,
                     const std::vector<SoundServer::Recording::Onset>& onsets) {
    int count = 0;
    const auto gaps = heard.Gaps(0.001, 0.0005f);
    for (const auto& onset : onsets) {
        count += static_cast<int>(std::ranges::count_if(gaps, [&onset](const auto& gap) {
            return gap.begin > onset.frame && gap.begin < onset.frame + SoundServer::frameRate * 12 / 100;
        }));
    }
    return count;
}

void BarePlayer(SoundServer& server, FakeInput& input, const QString& folder) {
    QProcess player;
    QStringList environment = QProcess::systemEnvironment();
    environment << server.Environment();
    player.setEnvironment(environment);
    player.start(folder + "/pulsara-bare-player", {QString::number(AudioDevice::bufferFrames)});
    if (!player.waitForReadyRead(10000))
        return void(std::printf("The bare player did not start: %s\n", player.readAllStandardError().data()));
    std::printf("bare player: %s", player.readAllStandardOutput().data());
    Run(1);
    SoundServer::Recording heard = server.Record();
    Run(0.5);
    const auto presses = Strokes(input, {100, 100}, 20, 0.25);
    Run(0.5);
    PressToSound("bare SDL player: press to sound", heard, presses);
    const auto onsets = OnsetsBetween(heard, presses.front(), presses.back() + std::chrono::seconds(1));
    std::printf("%-46s %d in %zu strokes\n", "bare SDL player: gaps within 120 ms of a stroke",
                GapsAfterStrokes(heard, onsets), onsets.size());
    player.kill();
    player.waitForFinished();
}

void Metronome(SoundServer& server, FakeInput& input, int tempo, bool menus) {
    GameControl::instance->SetMetronomeTempo(tempo);
    GameControl::instance->SetMetronomeBeat(4);
    AwaitQuiet(server);
    SoundServer::Recording heard = server.Record();
    const Clock::time_point from = Clock::now() + std::chrono::milliseconds(500);
    MediaPlay::instance->MetronomeStart();
    const int rounds = 30;
    int astray = 0;
    for (int round = 0; round < rounds; ++round) {
        if (menus) {
            // The menu, then back; each opening lays out and draws a panel. What is done follows the
            // screen that shows, so that no click lands on the editor's pieces, whose previews sound.
            const DrumManager::Mode mode = DrumManager::instance->NowMode();
            QQuickItem* key = Named("menuKey");
            if (mode == DrumManager::Mode::play && key)
                input.Click(Stage::instance->Window().mapToGlobal(
                    key->mapToScene({key->width() / 2, key->height() / 2}).toPoint()));
            else
                input.Escape();
            astray += mode == DrumManager::Mode::edit;
        }
        Run(0.5);
    }
    if (astray > 0)
        std::printf("The menus' round came to the editor %d times\n", astray);
    const Clock::time_point stopped = Clock::now();
    MediaPlay::instance->MetronomeStop();
    Run(1);
    const auto onsets = OnsetsBetween(heard, from, Clock::now());
    const QString what = QStringLiteral("metronome %1 bpm%2").arg(tempo).arg(menus ? " with the menus" : "");
    Keep(heard, QString(what).replace(' ', '-'));
    // The clicks due between the first measured moment and the stop, give or take the one at each end.
    const double measured = std::chrono::duration<double>(stopped - from).count();
    ReportGrid(what.toStdString(), onsets, 60.0 / tempo,
               static_cast<int>(std::lround(measured * tempo / 60)));
    Run(1);
    input.Escape();
    Run(1);
}

void Replay(SoundServer& server, QVector2D point) {
    DrumManager& surface = *DrumManager::instance;
    const auto stored = std::make_shared<DrumRecordDataV2>(*GameControl::instance->NowPreset());
    for (int i = 0; i < 30; ++i)
        stored->AddTouch(point.x(), point.y(), 0.1f + 0.25f * static_cast<float>(i));
    stored->SetTime(8);
    surface.SetModeOther();
    surface.recordData = stored;
    surface.RecordPlayShow();
    Run(2);
    AwaitQuiet(server);
    SoundServer::Recording heard = server.Record();
    const Clock::time_point from = Clock::now();
    surface.RecordPlayStart();
    Run(9);
    Keep(heard, "replay");
    ReportGrid("replay of 30 strokes at 250 ms", OnsetsBetween(heard, from, Clock::now()), 0.25, 30);
    surface.RecordPlayHide();
    surface.SetModePlay();
    Run(2);
}

void LiveStrokes(SoundServer& server, FakeInput& input, QVector2D point) {
    DrumManager& surface = *DrumManager::instance;
    AudioRenderer& renderer = *SoundRecord::instance->audioRenderer;
    const QStringList before = QDir(Files::DataFolder()).entryList({"*.wav"});
    AwaitQuiet(server);
    SoundServer::Recording heard = server.Record();
    renderer.SetRendering(true);
    surface.StartRecording();
    Run(0.5);
    PressClock clock;
    Stage::instance->Window().installEventFilter(&clock);
    const auto presses = Strokes(input, GlobalOf(point), 20, strokeInterval);
    Run(1);
    Stage::instance->Window().removeEventFilter(&clock);
    surface.StopRecording();
    renderer.SetRendering(false);
    renderer.Save();
    Run(3);

    Keep(heard, "live");
    std::vector<double> handling;
    for (std::size_t i = 0; i < presses.size() && i < clock.handed.size(); ++i)
        handling.push_back(Milliseconds(clock.handed[i] - presses[i]));
    Report("app: press to its handling", handling);
    PressToSound("app: press to sound", heard, presses);
    const auto onsets = OnsetsBetween(heard, presses.front(), presses.back() + std::chrono::seconds(1));
    std::printf("%-46s %d in %zu strokes\n", "app: gaps within 120 ms of a stroke",
                GapsAfterStrokes(heard, onsets), onsets.size());

    // Played is when the presses' events were made, as the take stores them.
    const std::vector<float>& times = surface.recordData->touchTime;
    QStringList after = QDir(Files::DataFolder()).entryList({"*.wav"});
    for (const QString& name : before)
        after.removeAll(name);
    if (after.isEmpty() || times.size() < 2)
        return void(std::printf("No capture or no take\n"));
    const Sound captured = Sound::Read(Files::DataFolder() + "/" + after.front());
    if (!keepIn.isEmpty())
        captured.Write(keepIn + "/capture.wav");
    std::vector<double> strokes;
    for (const int frame : captured.Strikes(0.1f, 2, 0.03))
        strokes.push_back(static_cast<double>(frame) / SoundServer::frameRate);
    std::printf("%-46s %zu onsets for %zu stored strokes\n", "capture:", strokes.size(), times.size());
    // Each stored stroke against the onset nearest to where it should lie.
    std::vector<double> errors;
    std::vector<double> intervals;
    for (std::size_t i = 1; i < times.size() && !strokes.empty(); ++i) {
        const double expected = strokes[0] + times[i] - times[0];
        const auto nearest = std::ranges::min_element(strokes, [expected](double a, double b) {
            return std::abs(a - expected) < std::abs(b - expected);
        });
        errors.push_back((*nearest - expected) * 1000);
    }
    for (std::size_t i = 1; i < strokes.size(); ++i)
        intervals.push_back((strokes[i] - strokes[i - 1]) * 1000);
    Report("capture of 20 strokes: error from the played times", errors);
    std::ranges::sort(intervals);
    if (!intervals.empty())
        std::printf("%-46s median %.2f ms, strokes %.0f ms apart\n", "capture of 20 strokes: interval",
                    intervals[intervals.size() / 2], strokeInterval * 1000);
    std::vector<double> played;
    for (std::size_t i = 1; i < times.size(); ++i)
        played.push_back((times[i] - times[i - 1] - strokeInterval) * 1000);
    Report("take: stored interval less the strokes'", played);
}

} // namespace

int main(int argc, char** argv) {
    Platform::PrepareProcess();
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QGuiApplication application(argc, argv);
    // [folder for the WAVs] [--onsets] [--only bare,live,replay,metronome] [--replays N] [--pieces N]
    // [--interval S]
    QStringList parts{"bare", "live", "replay", "metronome"};
    int replays = 1;
    int pieces = 0;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--onsets")
            printOnsets = true;
        else if (arguments[i] == "--only" && i + 1 < arguments.size())
            parts = arguments[++i].split(',');
        else if (arguments[i] == "--replays" && i + 1 < arguments.size())
            replays = arguments[++i].toInt();
        else if (arguments[i] == "--pieces" && i + 1 < arguments.size())
            pieces = arguments[++i].toInt();
        else if (arguments[i] == "--interval" && i + 1 < arguments.size())
            strokeInterval = arguments[++i].toDouble();
        else
            keepIn = arguments[i];
    }
    SoundServer server;
    if (!server.IsUp())
        return std::printf("No sound server: %s\n", qPrintable(server.Failure())), 1;
    FakeInput input;
    std::printf("output buffer asked for: %d frames, load %.1f\n", AudioDevice::bufferFrames, LoadAverage());

    if (parts.contains("bare"))
        BarePlayer(server, input, QCoreApplication::applicationDirPath());

    const App app;
    GameControl::instance->SetIsTutorialShowOnStart(false);
    const RealTimeDriver driver;
    Run(4);
    if (!DrumManager::instance || DrumManager::instance->drumKits.isEmpty())
        return std::printf("The play screen did not come up\n"), 1;
    const DrumKit& piece = *DrumManager::instance->drumKits.front();
    QVector2D point(piece.PosX() + 0.1f, piece.PosY());
    if (pieces > 0) {
        LoadPresetOf(Stock::CrowdedKit(pieces), QStringLiteral("Crowded kit"));
        Run(8);
        point = Stock::SnarePoint() + QVector2D(0.1f, 0);
        std::printf("a crowded kit of %d pieces; the strokes fall on its snare\n", pieces);
    }

    if (parts.contains("live"))
        LiveStrokes(server, input, point);
    for (int i = 0; parts.contains("replay") && i < replays; ++i)
        Replay(server, point);
    for (const bool menus : {false, true}) {
        for (const int tempo : {60, 120, 140}) {
            if (parts.contains("metronome"))
                Metronome(server, input, tempo, menus);
        }
    }
    std::printf("load at the end %.1f\n", LoadAverage());
    return 0;
}
