/*
 * Drives the app or the bare platform through virtual time, frame by frame. A launch ends the run
 * before it, and BeginRun then sets up the frame driver, whose presence marks a run as under way.
 * World points become window pixels and reach Qt as input events, while a step runs the frame,
 * awaits the saves and renders the sound that is due. Settle and the other waits bridge to work
 * that takes real time, such as decoding. Quit carries the event timestamps and the wall clock
 * forward, so that several runs can follow one another in one process.
 */
#include "support/Rig.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Random.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredFile.h"
#include "state/GameControl.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <qpa/qwindowsysteminterface.h>

namespace {

QQuickWindow* Window() {
    return &Stage::instance->Window();
}

QPointF ToWindow(QVector2D world) {
    return Stage::instance->ScreenToWindow(Stage::instance->MainCamera().WorldToScreenPoint(world));
}

// Rounds down to the pixel that contains the point, also left of or above the window: 10.7 gives
// 10, and -0.5 gives -1 rather than 0.
QPoint ToPixel(QVector2D world) {
    const QPointF point = ToWindow(world);
    return {qFloor(point.x()), qFloor(point.y())};
}

// The head start keeps the timestamp of an event up to a second old (eventAge) from falling below
// zero at the start of a run.
quint64 millisecondsBeforeRun = 1000;

/// Events carry the virtual time, so that flicks and double taps do not depend on the machine.
quint64 Timestamp() {
    return millisecondsBeforeRun + qRound64(GameClock::Now() * 1000);
}

// Lists a parent before its children, and children in their order, which decides what Find takes
// for the first match. A hidden item cuts off its whole subtree.
void CollectVisible(QQuickItem* item, QList<QQuickItem*>& items) {
    if (!item->isVisible())
        return;
    items.append(item);
    for (QQuickItem* child : item->childItems())
        CollectVisible(child, items);
}

} // namespace

// Qt reads these variables when the QGuiApplication starts, so setting them later would have no
// effect.
void Rig::PrepareProcess() {
    // The benchmarks can also draw through OpenGL in a window of an X display: PULSARA_DRAW=opengl.
    if (qEnvironmentVariable("PULSARA_DRAW") == "opengl") {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QSG_RENDER_LOOP", "basic");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("LC_ALL", "C.UTF-8");
    // Static, so that the folder lasts until the process ends, as the variables below keep
    // pointing to it.
    static const QTemporaryDir scratch;
    qputenv("XDG_RUNTIME_DIR", scratch.path().toUtf8());
    qputenv("QML_DISK_CACHE_PATH", scratch.path().toUtf8());
    Platform::PrepareProcess();
    QLocale::setDefault(QLocale("en_US"));
}

QString Rig::TestFile(const QString& relativePath) {
    return PULSARA_TESTS_DIR "/" + relativePath;
}

Rig::Rig() {
    // The members are ready by now, so settingsBefore already holds the settings as they were
    // before the base address is cleared below.
    Files::SetDataFolder(dataFolder.path());
    Random::Seed(1);
    BuildSettings::Current().baseAddress.clear();
}

Rig::~Rig() {
    // The app must end while its data folder is still set, because its last saves go there. The
    // temporary folder itself goes only after this body, with the members.
    Quit();
    Files::SetDataFolder({});
    QLocale::setDefault(QLocale("en_US"));
    BuildSettings::Current() = settingsBefore;
}

void Rig::Launch(QSize windowSize) {
    LaunchInAHurry(windowSize);
    Settle();
}

void Rig::LaunchInAHurry(QSize windowSize) {
    Quit();
    app.emplace(Platform::Options{windowSize, soundOutput, httpLimits}, [this] { BeginRun(); });
    // The app exists by now but has run no frame, so the tutorial is off before it could show.
    if (skipTutorial)
        GameControl::instance->SetIsTutorialShowOnStart(false);
}

void Rig::LaunchPlatform(QSize windowSize) {
    Quit();
    platform.emplace(Platform::Options{windowSize, soundOutput, httpLimits});
    BeginRun();
    Window()->show();
    Step();
}

// Needs the stage and the templates to exist already. The driver comes first, since the mouse
// event at the end is stamped with the virtual time.
void Rig::BeginRun() {
    driver.emplace(wallClock);
    renderedFrames = 0;
    Templates::instance->SetSchedule(schedule);
    // An offscreen window's frame would shift the touches.
    Window()->setFlag(Qt::FramelessWindowHint);
    // Qt drops a move to where the pointer already is, perhaps from the run before.
    MouseMove({-99, -99});
}

// Does nothing when no run is under way, so launches, TearDown and the destructor can all call it.
void Rig::Quit() {
    if (!driver)
        return;
    // Each Release erases its finger from the map, which ends the loop. The window must still
    // exist to receive these events.
    while (!fingers.empty())
        Release(fingers.begin()->first);
    mouseDown = false;
    // Later runs continue the timestamps instead of starting over, or Qt would see events go back
    // in time. If the first run ends at 2.5 s, its last stamp is 3500 and the next run starts from
    // 4500.
    millisecondsBeforeRun = Timestamp() + 1000;
    wallClock = WallClock::Now().addSecs(60);
    app.reset();
    // As at the end of a process, whose pool thread finishes its saves.
    QThreadPool::globalInstance()->waitForDone();
    platform.reset();
    driver.reset();
}

Node* Rig::LoadLayout(const QString& qml) {
    // A folder each, because the engine remembers what a folder held.
    const QString name = QStringLiteral("Inline%1").arg(++layoutCount);
    const QString folder = layoutFolder.filePath(name);
    QDir().mkpath(folder);
    QString imports = "import QtQuick\n";
    for (const QString& module : QDir(":/Pulsara").entryList())
        imports += "import Pulsara." + module + '\n';
    // The file is named like the template, so the first layout is Inline1/Inline1.qml and is found
    // as Inline1.
    Files::Replace(folder + '/' + name + ".qml", (imports + qml).toUtf8());
    Templates::instance->AddFolder(folder);
    return Templates::instance->InstantiateNow({name}, Stage::instance->Canvas());
}

void Rig::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        StepBy(frameSeconds);
}

void Rig::StepBy(double seconds) {
    // The order matters: the pace is kept before the clock moves on, and the sound is rendered
    // after the frame, since RenderSound reads from the clock how much is due.
    KeepPaceWithTheOutput();
    driver->RunFrame(seconds);
    if (awaitSavesEachFrame)
        AwaitSaves();
    RenderSound();
}

void Rig::KeepPaceWithTheOutput() {
    // A real output plays in real time, and the clock that times its sounds must go no faster, or the
    // mixer would take the frames that it seems to lag behind for frames unheard.
    if (soundOutput != SoundPool::Output::device)
        return;
    // Virtual time less real time since both were last aligned. If the clock has gone 50 ms and
    // the timer 42 ms, the rig sleeps for 8 ms; when it is behind, it does not sleep.
    const double ahead = GameClock::Now() - clockAtPace - static_cast<double>(pace.nsecsElapsed()) * 1e-9;
    // A launch runs many frames at once; from its end on the pace holds anew.
    if (!pace.isValid() || ahead > 0.25 || ahead < -0.25) {
        pace.start();
        clockAtPace = GameClock::Now();
    } else if (ahead > 0) {
        QThread::usleep(static_cast<unsigned long>(ahead * 1e6));
    }
}

void Rig::AwaitSaves() {
    // So that a test sees the files as they stand after the frame, however fast the pool thread runs.
    if (!StoredFile::AwaitAll(std::chrono::steady_clock::now() + std::chrono::seconds(20)))
        throw std::runtime_error("The saves have not ended after 20 seconds");
}

void Rig::Wait(double seconds) {
    // Rounds up to whole frames: 0.01 s is 1.2 frames and takes 2. The small subtraction keeps a
    // quotient such as 12.0000000001 at 12 instead of 13.
    Step(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6)));
}

void Rig::Skip(double seconds) {
    driver->RunFrame(seconds);
    AwaitSaves();
    // Counts the skipped time as rendered, or the next step would have to render it.
    renderedFrames = qRound64(GameClock::Now() * Mixer::frameRate);
}

void Rig::Settle() {
    constexpr int longestAnimation = 48;
    // Ends after 48 frames in a row, 0.4 s, that began with no template pending. A pending one
    // sets the count back to 0, and past 4800 frames in all it gives up.
    for (int quiet = 0, total = 0; quiet < longestAnimation; ++total) {
        if (total > 100 * longestAnimation)
            throw std::runtime_error("Templates keep being requested");
        // So that what follows sees the same frames however fast the pictures decode.
        AwaitPictures();
        // The same for the pool's work, such as a replay's touches, which no frame hastens.
        const QDeadlineTimer deadline(20'000);
        // The 20 seconds are real time and start anew for each frame.
        while (backgroundWorkUnderWay.load(std::memory_order_acquire) > 0) {
            if (deadline.hasExpired())
                throw std::runtime_error("The pool's work does not end");
            QThread::yieldCurrentThread();
        }
        quiet = Templates::instance->PendingCount() > 0 ? 0 : quiet + 1;
        Step();
    }
    // Rows and columns arrange themselves only just before the window draws.
    for (QQuickItem* item : VisibleItems(nullptr))
        item->ensurePolished();
}

// Checks before stepping, so no frame passes if the condition already holds.
void Rig::WaitUntil(const std::function<bool()>& done, double realSecondsAtMost) {
    const QDeadlineTimer deadline(qRound64(realSecondsAtMost * 1000));
    while (!done()) {
        if (deadline.hasExpired())
            throw std::runtime_error("What the test waits for did not happen");
        Step();
    }
}

bool Rig::RequestsHaveEnded() {
    // On the bare platform there is no GameControl, and the transfers alone decide.
    return HttpClient::instance->PendingCount() == 0 &&
           (!GameControl::instance || MainLoop::instance->RoutineCount(GameControl::instance) == 0);
}

QList<QQuickItem*> Rig::VisibleItems(QQuickItem* root) const {
    QList<QQuickItem*> items;
    CollectVisible(root ? root : Stage::instance->Canvas(), items);
    return items;
}

QVector2D Rig::PointOf(const QQuickItem& item, QPointF fraction) const {
    const QPointF point = item.mapToScene({item.width() * fraction.x(), item.height() * fraction.y()});
    return Stage::instance->MainCamera().ScreenToWorldPoint(Stage::instance->WindowToScreen(point));
}

void Rig::Touch(const std::map<int, QVector2D>& points) {
    SendTouch(points, std::nullopt);
}

void Rig::Release(int finger) {
    SendTouch({}, finger);
}

// Each event describes all fingers that are down, not just the changed ones. With finger 0 held,
// pressing 1 sends 0 as stationary and 1 as pressed; releasing 0 then sends 0 as released and 1 as
// stationary.
void Rig::SendTouch(const std::map<int, QVector2D>& changed, std::optional<int> lifted) {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    QList<QWindowSystemInterface::TouchPoint> points;
    const auto add = [&points](int finger, QVector2D point, QEventPoint::State state) {
        QWindowSystemInterface::TouchPoint& added = points.emplace_back();
        added.id = finger;
        added.state = state;
        added.pressure = state == QEventPoint::Released ? 0 : 1;
        added.area = QRectF(Window()->mapToGlobal(ToPixel(point)), QSizeF(0, 0));
    };
    for (const auto& [finger, point] : fingers) {
        if (!changed.contains(finger))
            add(finger, point, finger == lifted ? QEventPoint::Released : QEventPoint::Stationary);
    }
    // A finger that is new to the map is a press, and a known one is a move, which is why Press
    // and Move can both go through Touch.
    for (const auto& [finger, point] : changed)
        add(finger, point,
            fingers.insert_or_assign(finger, point).second ? QEventPoint::Pressed : QEventPoint::Updated);
    // Only now, because the loop above still needed the finger's last position to report its
    // release.
    if (lifted)
        fingers.erase(*lifted);
    // Synchronous delivery means that the handlers have run when this returns, without a frame in
    // between.
    QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(
        Window(), Timestamp() - qRound64(eventAge * 1000), screen, points);
}

void Rig::Slide(int finger, QVector2D to, int frames) {
    // A copy, because each Move overwrites the stored position. Throws if the finger is not down.
    const QVector2D from = fingers.at(finger);
    for (int i = 1; i <= frames; ++i) {
        // The frame comes before the move, so no time passes between the last move and what the
        // caller does next, such as the release that ends a Drag.
        Step();
        Move(finger, from + (to - from) * static_cast<float>(i) / static_cast<float>(frames));
    }
}

void Rig::TapAt(QVector2D point) {
    // One above the highest finger in use, so a tap leaves held fingers alone: with 0 and 3 down
    // it takes 4.
    const int finger = fingers.empty() ? 0 : fingers.rbegin()->first + 1;
    Press(finger, point);
    Step();
    Release(finger);
}

void Rig::Tap(const QQuickItem& item) {
    TapAt(PointOf(item));
    Settle();
}

void Rig::Drag(QVector2D from, QVector2D to, int frames) {
    // Finger 0 must be up, or this would count as a move.
    Press(0, from);
    Slide(0, to, frames);
    Release(0);
}

void Rig::MousePress(QVector2D point, Qt::KeyboardModifiers modifiers) {
    // Set before sending, because a press event lists its own button among those held; a release
    // likewise clears it first.
    mouseDown = true;
    SendMouse(QEvent::MouseButtonPress, point, modifiers);
}

void Rig::MouseMove(QVector2D point, Qt::KeyboardModifiers modifiers) {
    SendMouse(QEvent::MouseMove, point, modifiers);
}

void Rig::MouseRelease(QVector2D point, Qt::KeyboardModifiers modifiers) {
    mouseDown = false;
    SendMouse(QEvent::MouseButtonRelease, point, modifiers);
}

void Rig::SendMouse(QEvent::Type type, QVector2D point, Qt::KeyboardModifiers modifiers) {
    const QPointF pixel = ToPixel(point);
    qt_handleMouseEvent(Window(), pixel, Window()->mapToGlobal(pixel),
                        mouseDown ? Qt::LeftButton : Qt::NoButton,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, modifiers,
                        static_cast<int>(Timestamp() - qRound64(eventAge * 1000)));
}

void Rig::Wheel(QVector2D point, int notchesUp) {
    const QPointF pixel = ToPixel(point);
    QWheelEvent event(pixel, Window()->mapToGlobal(pixel), {},
                      {0, notchesUp * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &event);
}

void Rig::Key(Qt::Key key) {
    QTest::keyClick(Window(), key);
}

void Rig::Type(const QString& text) {
    // Goes by whole code points, so that an emoji arrives as one key press and not as two
    // surrogate halves.
    for (const char32_t character : text.toUcs4()) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(Window(), &event);
    }
}

void Rig::Back() {
    Key(Qt::Key_Escape);
    Settle();
}

Sound Rig::Listen(double seconds) {
    // Outside of listening, the buffer still holds the last frame's sound, which must not lead the
    // recording.
    heard = {};
    listening = true;
    Wait(seconds);
    listening = false;
    return std::move(heard);
}

Sound Rig::ListenFrom(const std::function<bool()>& begun, double seconds, double realSecondsAtMost) {
    const QDeadlineTimer deadline(qRound64(realSecondsAtMost * 1000));
    listening = true;
    do {
        if (deadline.hasExpired())
            throw std::runtime_error("What the test waits for did not happen");
        // Drops the frame before, so that once the condition holds, only the frame that brought it
        // about is recorded. That frame counts towards the duration: 0.1 s is this one and 11
        // more.
        heard = {};
        Step();
    } while (!begun());
    Wait(seconds - frameSeconds);
    listening = false;
    return std::move(heard);
}

void Rig::RenderSound() {
    // Rounds the total and not each frame's share, so that errors do not add up. At a rate of
    // 44100, steps of 367.5 would render 368 and 367 in turn.
    const qint64 due = qRound64(GameClock::Now() * Mixer::frameRate);
    // A device that sleeps through a frame plays nothing meanwhile.
    const qint64 frames = std::min<qint64>(due - std::exchange(renderedFrames, due), Mixer::frameRate);
    const auto count = static_cast<std::size_t>(2 * frames);
    // Sound has two values per frame. While listening, the buffer grows and the new part is
    // filled; otherwise it holds just this frame, which is rendered all the same so that playback
    // moves on.
    heard.values.resize((listening ? heard.values.size() : 0) + count);
    SoundPool::instance->Render(std::span(heard.values).last(count));
}

bool Rig::PicturesLoading() const {
    return std::ranges::any_of(VisibleItems(nullptr), [](const QQuickItem* item) {
        constexpr int imageLoading = 2;
        // Matched by class name, as QQuickImage is declared only in Qt's private headers.
        return item->inherits("QQuickImage") && item->property("status").toInt() == imageLoading;
    });
}

void Rig::AwaitPictures() const {
    // Sleeps until Qt has an event to handle, such as a finished picture, and then looks again.
    // Virtual time stands still, and there is no time limit.
    while (PicturesLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QImage Rig::Grab() {
    AwaitPictures();
    return Window()->grabWindow();
}

void Rig::SaveScreenshot(const QString& name) {
    SaveScreenshot(name, Grab());
}

void Rig::SaveScreenshot(const QString& name, const QImage& image) {
    const QDir folder(QCoreApplication::applicationDirPath() + "/../screenshots");
    if (!folder.mkpath(".") || !image.save(folder.filePath(name + ".png")))
        throw std::runtime_error("Cannot write the screenshot " + name.toStdString());
}

void RigTest::TearDown() {
    // Quits first, so that errors logged while the app shuts down also count.
    Quit();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}
