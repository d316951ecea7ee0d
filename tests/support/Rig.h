#pragma once

#include "app/App.h"
#include "platform/core/BuildSettings.h"
#include "platform/scene/Drivers.h"
#include "platform/services/LocalAccount.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"
#include "support/Sound.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

/// Runs the real app, or the bare platform, offscreen on a temporary data folder, and works it from
/// the outside: real touch, mouse and key events in; the rendered sound and the screen out. Time is
/// virtual and passes only in Step and Wait. What cannot be done as asked throws. No account signs in
/// and no web service is reached, unless the test brings its own (TestAccount, TestWebService).
///
/// Points are world positions; an element is named by its `objectName`.
class Rig {
public:
    static constexpr double frameSeconds = 1.0 / 120;
    static constexpr QSize wide{1280, 720};
    static constexpr QSize tablet{960, 720};
    static constexpr QSize ultraWide{1680, 720};

    /// Once in a process, before the QGuiApplication is made.
    static void PrepareProcess();
    /// A file below tests/.
    static QString TestFile(const QString& relativePath);

    Rig();
    /// Also puts back the locale and the build settings.
    virtual ~Rig();

    /// Starts the app, ending the one that runs, and lets its first loads arrive. The data folder
    /// stays, and the wall clock goes on a minute later.
    void Launch(QSize windowSize = wide);
    /// The same, but it returns before the first frame.
    void LaunchInAHurry(QSize windowSize = wide);
    /// Starts the platform with an empty stage.
    void LaunchPlatform(QSize windowSize = wide);
    void Quit();
    /// Puts the body of a QML file, without its imports, on the stage.
    Node* LoadLayout(const QString& qml);

    /// A frame, after which every save that it asked for is on disk (see awaitSavesEachFrame).
    void Step(int frames = 1);
    /// One frame of that length.
    void StepBy(double seconds);
    void Wait(double seconds);
    /// Until every save asked for so far is on disk; each frame ends so.
    static void AwaitSaves();
    /// Lets a long time pass in one frame, whose sound is not rendered.
    void Skip(double seconds);
    /// Until no template is pending, no work of the pool thread is under way, and the slides and popups
    /// have ended.
    void Settle();
    /// Steps until `done` holds, for what takes real time such as a web request.
    void WaitUntil(const std::function<bool()>& done, double realSecondsAtMost = 20);
    /// No transfer is on its way, and no download or upload still reads or packs what it got.
    static bool RequestsHaveEnded();

    /// The first visible element of that name and type, under `root` if given; null if there is none.
    template <typename T = QQuickItem>
    T* Find(const QString& name = {}, QQuickItem* root = nullptr) const {
        return FindAll<T>(name, root).value(0);
    }
    template <typename T = QQuickItem>
    QList<T*> FindAll(const QString& name = {}, QQuickItem* root = nullptr) const {
        QList<T*> found;
        for (QQuickItem* item : VisibleItems(root)) {
            if (auto* typed = qobject_cast<T*>(item); typed && (name.isEmpty() || item->objectName() == name))
                found.append(typed);
        }
        return found;
    }
    /// Like Find, for an element that must be there.
    template <typename T = QQuickItem>
    T& Get(const QString& name = {}, QQuickItem* root = nullptr) const {
        if (T* found = Find<T>(name, root))
            return *found;
        throw std::runtime_error(QStringLiteral("No %1 \"%2\" is visible")
                                     .arg(T::staticMetaObject.className(), name)
                                     .toStdString());
    }
    /// A point of an element, by fractions of its size from its top left.
    QVector2D PointOf(const QQuickItem& item, QPointF fraction = {0.5, 0.5}) const;

    /// One touch event each, with no time passing. Fingers are numbered as the caller likes.
    void Press(int finger, QVector2D point) { Touch({{finger, point}}); }
    void Move(int finger, QVector2D point) { Touch({{finger, point}}); }
    /// Lands or moves several fingers in one event.
    void Touch(const std::map<int, QVector2D>& points);
    void Release(int finger);
    /// Moves a finger that is down in a straight line, a step each frame.
    void Slide(int finger, QVector2D to, int frames = 12);

    /// A press, a frame and a release.
    void TapAt(QVector2D point);
    /// Taps the element's centre, then settles.
    void Tap(const QQuickItem& item);
    void Tap(const QString& name) { Tap(Get(name)); }
    void Drag(QVector2D from, QVector2D to, int frames = 12);

    void MousePress(QVector2D point, Qt::KeyboardModifiers modifiers = {});
    void MouseMove(QVector2D point, Qt::KeyboardModifiers modifiers = {});
    void MouseRelease(QVector2D point, Qt::KeyboardModifiers modifiers = {});
    void Wheel(QVector2D point, int notchesUp);
    void Key(Qt::Key key);
    void Type(const QString& text);
    /// The back key, then settles.
    void Back();

    /// What the sound pool puts out while that much time passes.
    Sound Listen(double seconds);
    /// The same, from the start of the first frame after which `begun` holds, which may take real time.
    Sound ListenFrom(const std::function<bool()>& begun, double seconds, double realSecondsAtMost = 20);
    /// Whether a visible picture is still being decoded, which takes real time. Settle and Grab wait for
    /// them.
    bool PicturesLoading() const;
    /// Waits until no visible picture is being decoded, without letting a frame go by.
    void AwaitPictures() const;
    QImage Grab();
    /// Writes the screen to screenshots/<name>.png in the build folder.
    void SaveScreenshot(const QString& name);
    static void SaveScreenshot(const QString& name, const QImage& image);

    QString DataFolder() const { return dataFolder.path(); }

    LogRecorder log;
    /// How long before the present frame the next touch and mouse events happened, as events that
    /// waited while the main thread was busy.
    double eventAge = 0;
    /// What the wall clock reads at the next launch.
    QDateTime wallClock{{2025, 3, 14}, {9, 30}, Qt::UTC};
    /// How templates complete from the next launch on.
    Templates::Schedule schedule;
    /// A launch switches the start-up tutorial off, and so begins on the play screen.
    bool skipTutorial = true;
    /// Whether each frame ends with every save that it asked for on disk. Without, saves take their own
    /// time on the pool and the frames in which the app takes their snapshots, as in the app.
    bool awaitSavesEachFrame = true;
    /// When web requests fail from the next launch on.
    HttpLimits httpLimits;
    /// Who pulls the sound from the next launch on. With the device, Listen hears nothing and the sound
    /// goes to the default output, as a SoundServer's.
    SoundPool::Output soundOutput = SoundPool::Output::manual;
    /// Where the clock stood when `pace` started, for KeepPaceWithTheOutput.
    QElapsedTimer pace;
    double clockAtPace = 0;

private:
    void BeginRun();
    QList<QQuickItem*> VisibleItems(QQuickItem* root) const;
    void SendTouch(const std::map<int, QVector2D>& changed, std::optional<int> lifted);
    void SendMouse(QEvent::Type type, QVector2D point, Qt::KeyboardModifiers modifiers);
    void RenderSound();
    void KeepPaceWithTheOutput();

    QTemporaryDir dataFolder;
    QTemporaryDir layoutFolder;
    BuildSettings settingsBefore = BuildSettings::Current();
    LocalAccount noAccount;
    Service<GameServices>::Override signedOut{noAccount};
    std::optional<Platform> platform;
    std::optional<App> app;
    std::optional<VirtualDriver> driver;
    std::map<int, QVector2D> fingers;
    bool mouseDown = false;
    int layoutCount = 0;
    qint64 renderedFrames = 0;
    Sound heard;
    bool listening = false;
};

/// A test on the rig. An error in the console log fails it, unless the test took it (`log.TakeErrors`).
class RigTest : public testing::Test, protected Rig {
protected:
    void TearDown() override;
};
