#pragma once

#include "stress/Surroundings.h"
#include "stress/Targets.h"

#include <set>

/// Uses the whole app at random, in bad surroundings, and inspects it as it goes (Inspection.h). A seed
/// does the same on every run of the same code.
///
/// It is quick because it draws only now and then, and lets idle time pass in long frames.
class Monkey : private QObject, private Rig {
public:
    /// With `narrate` it prints each act beforehand, which is all that is left after a crash.
    explicit Monkey(unsigned seed, bool narrate = false);
    ~Monkey() override;

    /// For that much virtual time, or until the test has failed.
    void Play(double seconds);

    /// The screens (Inspection::AllScreens) that it has never been on.
    QStringList Missed() const;
    QString Report() const;

private:
    void Act();
    void Inspect();
    void Note(const QString& act);
    bool eventFilter(QObject*, QEvent* event) override;

    // The acts.
    void TapTarget();
    void TapTwoTargets();
    void DragTarget();
    void Drum();
    void Pinch();
    void StrayFinger();
    void UseMouse();
    void TurnWheel();
    void PressBack();
    void TypeText();
    void DisturbWindow();
    void ChangeTroubles();
    void Sleep();
    void Restart();
    /// Proves that this is no dead end, and inspects the play screen.
    void GoHome();

    void Start();
    void Pass(double seconds);
    void Pause();
    void Rest();
    void Draw();

    QVector2D AnyPoint();
    /// Mostly on a target, and rather on one that it has seldom tried.
    QVector2D Aim(const QString& act);
    /// Lifts the finger first if it is down.
    void Land(int finger, QVector2D point);
    void Lift(int finger);
    void LiftAll();

    Dice dice;
    const bool narrate;
    Surroundings surroundings{*this, dice};
    std::set<int> fingersDown;
    bool drawing = false;
    double played = 0;
    int actCount = 0;
    int launchCount = 0;
    QString screen;
    std::map<QString, int> visits;
    /// By screen and target.
    std::map<QString, double> tries;
    QStringList lastActs;
};
