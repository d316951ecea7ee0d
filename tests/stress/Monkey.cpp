/*
 * Plays the app with random acts until its virtual time is up or the test has failed. Play
 * alternates Act and Pause; the acts choose points through Aim, send input through the Rig and let
 * time go by in Pass, which ends with Inspect. So `screen` is as fresh as the last Pass, and Note,
 * Aim and GoHome rely on it. Choices come from `dice`, so an added or reordered roll changes
 * everything a seed does afterwards. Fingers may stay down from one act to the next, and
 * `fingersDown` keeps track of them.
 */
#include "stress/Monkey.h"

#include "platform/core/Random.h"
#include "platform/storage/Files.h"
#include "platform/ui/TextField.h"
#include "stress/Inspection.h"

#include <QKeySequence>
#include <QScopedValueRollback>
#include <QThreadPool>

namespace {

/// The rate prompt when it comes by itself, and not from the settings.
constexpr auto unaskedRatePrompt = "rate_unasked";

const QStringList texts{
    "Kit",           "kit 1",          "Recording 2", " ",   "a/b?c#d%20&e=+", "../..", "\"'\\",
    "<b>x</b>",      "|;:,~^",         "%1 %2 {0}",   "طبل", "ドラム",         "ढोल",   "🥁🇳🇴",
    "e\u0301\u200d", QString(300, 'W')};

/// How much more often than others a target is tried: gates to many screens more, ways out less.
double Appeal(const QString& target) {
    // Aim adds 1 / appeal to a target's tries, so 5 makes it tire five times slower and 0.3 more
    // than three times faster.
    static const QHash<QString, double> appeals{
        {"editPieces", 5}, {"paletteSets", 3}, {"palette", 4},    {"editPresets", 2}, {"menuKey", 3},
        {"load", 2},       {"editPlay", 0.3},  {"menuBack", 0.3}, {"back", 0.3},      {"screen", 0.3}};
    return appeals.value(target, 1);
}

QString ToText(QVector2D point) {
    return QString::asprintf("(%.2f, %.2f)", point.x(), point.y());
}

QQuickWindow& Window() {
    return Stage::instance->Window();
}

} // namespace

// The app's own chance gets the seed too, or a run could not be repeated.
Monkey::Monkey(unsigned seed, bool narrate) : dice(seed), narrate(narrate) {
    Random::Seed(seed);
    skipTutorial = false;
    BuildSettings::Current().isProduction = seed % 2 == 0;
}

Monkey::~Monkey() {
    // Before the surroundings go.
    Quit();
}

// Exceptions become failures here, so that the last acts are printed for them as well. A failure
// is noticed between acts; the act that caused it runs to its end unless it throws.
void Monkey::Play(double seconds) {
    try {
        Start();
        while (played < seconds && !testing::Test::HasFailure()) {
            Act();
            Pause();
        }
        if (!testing::Test::HasFailure())
            GoHome();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    if (testing::Test::HasFailure())
        ADD_FAILURE() << "The last acts were:\n" << lastActs.join('\n').toStdString();
}

// The unasked rate prompt is added by hand, because Screen calls it just "rate".
QStringList Monkey::Missed() const {
    QStringList missed = Inspection::AllScreens() << unaskedRatePrompt;
    missed.removeIf([this](const QString& name) { return visits.contains(name); });
    return missed;
}

QString Monkey::Report() const {
    QStringList reached;
    for (const auto& [name, count] : visits)
        reached.append(name + ' ' + QString::number(count));
    return QStringLiteral("%1 s, %2 acts, %3 launches\nReached: %4\nMissed: %5")
        .arg(qRound(played))
        .arg(actCount)
        .arg(launchCount)
        .arg(reached.join(", "), Missed().isEmpty() ? "none" : Missed().join(", "));
}

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        double weight;
    };
    // The weights add up to 99.3, so Restart comes about once in 331 acts and TapTarget in nearly
    // every second one.
    static constexpr std::array<Habit, 15> habits{{
        {&Monkey::TapTarget, 45},
        {&Monkey::TapTwoTargets, 5},
        {&Monkey::DragTarget, 10},
        {&Monkey::Drum, 5},
        {&Monkey::Pinch, 3},
        {&Monkey::StrayFinger, 5},
        {&Monkey::UseMouse, 8},
        {&Monkey::TurnWheel, 3},
        {&Monkey::PressBack, 6},
        {&Monkey::TypeText, 5},
        {&Monkey::DisturbWindow, 0.5},
        {&Monkey::ChangeTroubles, 2},
        {&Monkey::Sleep, 0.5},
        {&Monkey::GoHome, 1},
        {&Monkey::Restart, 0.3},
    }};
    ++actCount;
    // In the other cases a finger left by a drag, a pinch or a stray touch is still down during
    // the next act.
    if (dice.OneIn(3))
        LiftAll();
    (this->*dice.Pick(habits, &Habit::weight).act)();
    if (dice.OneIn(3))
        surroundings.Answer();
    if (dice.OneIn(25))
        Draw();
}

void Monkey::Inspect() {
    // Counts arrivals, not inspections: staying on a screen adds nothing.
    if (const QString before = std::exchange(screen, Inspection::Screen()); screen != before) {
        // The prompt counts as asked for if a remembered act names the settings' button.
        const bool unasked = screen == "rate" && !lastActs.join(' ').contains("game_settings");
        ++visits[unasked ? unaskedRatePrompt : screen];
    }
    Inspection::CheckMode();
    // An error is a failure unless the present troubles account for it.
    for (const QString& error : log.TakeErrors())
        EXPECT_TRUE(surroundings.Explains(error)) << "The console says: " << error.toStdString();
    log.infos.clear();
}

void Monkey::Note(const QString& act) {
    constexpr int remembered = 25;
    // All three texts go into one call of arg, which replaces them in a single pass. In a chain, a
    // typed "%1" within `act` would be taken for a place to fill.
    lastActs.append(QStringLiteral("%1 s, %2: %3").arg(QString::number(played, 'f', 2), screen, act));
    if (lastActs.size() > remembered)
        lastActs.removeFirst();
    if (narrate)
        std::fprintf(stderr, "%s\n", qUtf8Printable(lastActs.last()));
}

// Swallows the window's requests to redraw, except for the one that Draw sends itself.
bool Monkey::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::UpdateRequest && !drawing;
}

void Monkey::TapTarget() {
    const QVector2D point = Aim("tap");
    // The second of two hasty taps lands on what the first has set moving.
    for (int taps = dice.OneIn(8) ? 2 : 1; taps > 0; --taps) {
        Land(0, point);
        Pass(frameSeconds * dice.Roll(0, 3));
        Lift(0);
    }
}

void Monkey::TapTwoTargets() {
    const QVector2D first = Aim("tap two:");
    // Aimed before the first finger lands, so the second may hit something that the first has just
    // moved or closed.
    const QVector2D second = Aim("and");
    Land(0, first);
    if (dice.OneIn(2))
        Lift(0);
    Pass(frameSeconds * dice.Roll(0, 2));
    Land(1, second);
    // Varies which finger leaves first; if finger 0 is already up, lifting it again does nothing.
    Lift(dice.Roll(0, 1));
    LiftAll();
}

void Monkey::DragTarget() {
    const QVector2D from = Aim("drag");
    const QVector2D to = AnyPoint();
    Land(0, from);
    for (int step = 1, steps = dice.Roll(2, 8); step <= steps; ++step) {
        Pass(frameSeconds * 2);
        // Measured from the start and not from the last position, so the final step arrives at
        // `to`.
        Move(0, from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
        if (dice.OneIn(40))
            PressBack();
    }
    // One drag in six leaves its finger down for the acts that follow.
    if (!dice.OneIn(6))
        Lift(0);
}

void Monkey::Drum() {
    Note("drum");
    for (int hits = dice.Roll(4, 12); hits > 0; --hits) {
        const int finger = dice.Roll(0, Input::fingerCount - 1);
        // Land lifts a finger that is still down, so the same finger can strike twice in a row.
        Land(finger, AnyPoint());
        Pass(frameSeconds * dice.Roll(0, 3));
    }
    LiftAll();
}

void Monkey::Pinch() {
    const QVector2D centre = Aim("pinch");
    Land(0, centre);
    // Two fingers on one pixel have no distance and no angle.
    Land(1, dice.OneIn(5) ? centre : AnyPoint());
    for (int steps = dice.Roll(1, 5); steps > 0; --steps) {
        Pass(frameSeconds);
        Touch({{0, centre + AnyPoint() / 8}, {1, AnyPoint()}});
    }
    // The other finger stays down.
    Lift(dice.Roll(0, 1));
}

void Monkey::StrayFinger() {
    // One more than the app follows.
    const int finger = dice.Roll(0, Input::fingerCount);
    const QVector2D point = Aim(QStringLiteral("leave finger %1 on").arg(finger));
    // Recorded although it is moved and not pressed, so that LiftAll releases it later. A finger
    // that is already down is not lifted first, as Land would do.
    fingersDown.insert(finger);
    Move(finger, point);
}

void Monkey::UseMouse() {
    const Qt::KeyboardModifiers modifiers = dice.OneIn(5) ? Qt::ControlModifier : Qt::NoModifier;
    QVector2D point = Aim(modifiers ? "mouse with Ctrl" : "mouse");
    MouseMove(point);
    MousePress(point, modifiers);
    for (int steps = dice.OneIn(2) ? 0 : dice.Roll(1, 5); steps > 0; --steps) {
        Pass(frameSeconds * 2);
        // Moves `point` itself, so that the release happens where the mouse last was.
        MouseMove(point += AnyPoint() / 3, modifiers);
        if (dice.OneIn(20))
            dice.OneIn(2) ? PressBack() : StrayFinger();
    }
    MouseRelease(point, modifiers);
}

void Monkey::TurnWheel() {
    const QVector2D point = Aim("wheel");
    // The notches are rolled once, so all turns of one act go the same way, mostly into the
    // negative.
    for (int turns = dice.Roll(1, 6), notches = dice.Roll(-40, 10); turns > 0; --turns) {
        Wheel(point, notches);
        Pass(frameSeconds * 3);
    }
}

void Monkey::PressBack() {
    for (int presses = dice.OneIn(4) ? dice.Roll(2, 4) : 1; presses > 0; --presses) {
        Note("back");
        Key(Qt::Key_Escape);
        Pass(frameSeconds * dice.Roll(0, 3));
    }
}

void Monkey::TypeText() {
    const QString text = dice.Pick(texts);
    const Qt::Key key = dice.Pick(std::array{Qt::Key_Return, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Home,
                                             Qt::Key_Tab, Qt::Key_Space});
    Note("type " + text.left(20) + " and " + QKeySequence(key).toString());
    // In one case of four, or without a field, the keys go to whatever has the focus.
    if (const auto* field = Find<TextField>(); field && !dice.OneIn(4)) {
        Land(0, PointOf(*field));
        Lift(0);
    }
    Type(text);
    Key(key);
}

void Monkey::DisturbWindow() {
    if (dice.OneIn(2)) {
        Note("lose the focus");
        // Both events come without a frame between them.
        for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
            QFocusEvent event(type);
            QCoreApplication::sendEvent(&Window(), &event);
        }
    } else {
        Note("resize");
        Window().resize({dice.Roll(320, 1000), dice.Roll(240, 700)});
    }
}

void Monkey::ChangeTroubles() {
    Note(surroundings.ChangeTroubles());
}

void Monkey::Sleep() {
    // It does not count as played, and brings the rate prompt due.
    Note("sleep for an hour");
    // Goes past Pass, so nothing is inspected until the next Pause.
    StepBy(3600);
}

void Monkey::Restart() {
    Note("quit");
    LiftAll();
    Inspect();
    // Before Quit, since the files are compared with the library in memory. The clock and the
    // folder change only after it, while no app is running.
    Inspection::CheckFiles();
    Quit();
    // Now and then the device's clock has been set, forwards or back.
    if (dice.OneIn(4))
        wallClock = wallClock.addSecs(dice.Roll(-100'000, 1'000'000));
    // The account and its cloud copy are those of three devices.
    if (dice.OneIn(3))
        Files::SetDataFolder(DataFolder() + "/device" + QString::number(dice.Roll(1, 3)));
    Start();
}

void Monkey::GoHome() {
    constexpr int longestWay = 12;
    Note("go home");
    LiftAll();
    // Brings `screen` up to date, on which the loop below depends; each key press needs the same.
    Rest();
    for (int presses = 0; screen != "play" && screen != "recording"; ++presses) {
        // The exception ends the run, and Play reports it with the last acts.
        if (presses == longestWay)
            throw std::runtime_error("The back key does not lead out of " + screen.toStdString());
        Key(Qt::Key_Escape);
        Rest();
    }
    if (Find("adClose"))
        Tap("adClose");
    Inspection::CheckPlayScreen();
    Inspection::CheckFiles();
    // It is not enough that the app names the screen: the record key must be within reach of a
    // finger.
    const std::vector<Target> targets = ReachableTargets();
    EXPECT_THAT(targets, testing::Contains(testing::Field(&Target::name, "recordKey")))
        << "something covers the play screen";
}

void Monkey::Start() {
    ++launchCount;
    Note("launch: " + surroundings.PrepareLaunch());
    // Small, because the pictures are decoded and drawn at the window's size.
    LaunchInAHurry(dice.Pick(std::array{wide, wide, tablet, ultraWide}) / 2);
    // Installed on every launch, on the window of the stage that now exists.
    Window().installEventFilter(this);
    Pause();
}

void Monkey::Pass(double seconds) {
    // Things happen in the frames just after an act; later ones may be long.
    constexpr double longestFrame = 0.25;
    for (double passed = 0; passed < seconds;) {
        // Each frame is half as long as the time already passed, within the limits: after 0.4 s it
        // is 0.2 s, and from 0.5 s on 0.25 s. The last frame may overshoot `seconds`.
        const double frame = std::clamp(passed / 2, frameSeconds, longestFrame);
        StepBy(frame);
        // Or the machine would say in which frame a page of the web service has been read.
        QThreadPool::globalInstance()->waitForDone();
        passed += frame;
        played += frame;
    }
    // Runs even for zero seconds, when no frame has passed.
    Inspect();
}

void Monkey::Pause() {
    // Mostly under a second, at times so short that the next act falls into an animation; one
    // pause in twenty is a long idle time.
    if (dice.OneIn(20))
        Pass(dice.Between(2, 20));
    else
        Pass(dice.OneIn(3) ? dice.Between(0, 0.2f) : dice.Between(0.3f, 0.8f));
}

void Monkey::Rest() {
    constexpr double longestAnimation = 0.6;
    // Asks for two quiet rounds in a row, because what has just been loaded may request more. A
    // pending template sets the count back to 0; after 100 rounds, about a minute of virtual time,
    // it gives up.
    for (int rounds = 0, quiet = 0; quiet < 2; ++rounds) {
        if (rounds == 100)
            throw std::runtime_error("Templates keep being requested");
        Pass(longestAnimation);
        quiet = Templates::instance->PendingCount() == 0 ? quiet + 1 : 0;
    }
}

void Monkey::Draw() {
    // Rolled back on every way out, so that the filter blocks requests again.
    const QScopedValueRollback allowed(drawing, true);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Window(), &request);
}

QVector2D Monkey::AnyPoint() {
    const Camera& camera = Stage::instance->MainCamera();
    // The rolls stand in braces, which evaluate from left to right. As arguments in parentheses
    // their order would be unspecified, and a seed could differ between compilers.
    return camera.ScreenToWorldPoint(
        QVector2D(QPoint{dice.Roll(0, camera.pixelWidth), dice.Roll(0, camera.pixelHeight)}));
}

QVector2D Monkey::Aim(const QString& act) {
    const std::vector<Target> targets = ReachableTargets();
    if (targets.empty() || dice.OneIn(8)) {
        const QVector2D point = AnyPoint();
        Note(act + ' ' + ToText(point));
        return point;
    }

    // A list of many like rows gets no more attention than one button.
    std::map<QString, int> alike;
    for (const Target& target : targets)
        ++alike[target.name];
    const Target target = dice.Pick(targets, [&](const Target& candidate) {
        // Ten rows of one name weigh a tenth each, together as much as one button. After five
        // tries a target of appeal 1 is down to 1/36 of its weight, one of appeal 5 only to 1/4.
        return 1 / (alike[candidate.name] * std::pow(1 + tries[screen + ' ' + candidate.name], 2));
    });
    tries[screen + ' ' + target.name] += 1 / Appeal(target.name);

    QVector2D point = target.Centre();
    // Half of the points are spread over the target's area, the others are its exact centre.
    if (dice.OneIn(2)) {
        const QVector2D size(QPointF(target.area.width(), target.area.height()));
        point += size * QVector2D{dice.Between(-0.5f, 0.5f), dice.Between(-0.5f, 0.5f)};
    }
    Note(act + ' ' + target.name + ' ' + ToText(point));
    return point;
}

void Monkey::Land(int finger, QVector2D point) {
    Lift(finger);
    fingersDown.insert(finger);
    Press(finger, point);
}

void Monkey::Lift(int finger) {
    // Only a finger on record is released, so lifting one twice does no harm.
    if (fingersDown.erase(finger) > 0)
        Release(finger);
}

void Monkey::LiftAll() {
    // Lift erases the finger from the set, which is what ends this loop.
    while (!fingersDown.empty())
        Lift(*fingersDown.begin());
}
