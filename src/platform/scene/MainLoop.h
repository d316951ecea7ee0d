#pragma once

#include "platform/scene/Component.h"

#include <list>
#include <vector>

/// Moves the scene on, one frame for each call of Advance; a driver (Drivers.h) makes the calls.
///
/// A frame runs, in this order: posted calls (template completions among them), first-frame callbacks,
/// the physics steps that are due, frame callbacks, routines, and the deletion of destroyed nodes.
class MainLoop : public QObject {
    Q_OBJECT

public:
    static inline MainLoop* instance = nullptr;

    MainLoop();
    ~MainLoop() override;

    void Advance(double seconds);

    /// Runs `action` in the next frame, unless `requester` is gone by then.
    void Post(QObject* requester, VoidDelegate action);

    /// How often the real-time driver advances the loop.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    /// Tells the components that `root` owns of their end, then deletes it. Not from within a frame.
    void DeleteNow(QQuickItem* root);

    /// How many routines that `owner` started have not ended.
    int RoutineCount(const Component* owner) const;

signals:
    void frameBegan();
    /// After the frame's last callback.
    void frameEnded();

private:
    friend class Component;
    friend class Node;

    struct Running {
        RoutineId id;
        /// Null once the routine is stopped.
        const Component* owner;
        Routine routine;
        /// The frame and the step in which it last ran.
        std::uint64_t frame = 0;
        std::uint64_t step = 0;
    };

    struct Posted {
        QPointer<QObject> requester;
        VoidDelegate action;
    };

    void Add(Component* component);
    void Remove(Component* component);
    RoutineId Start(const Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    void DeleteAtFrameEnd(Node* node);

    void RunPosted();
    void RunFirstFrames();
    void RunSteps(double seconds);
    void Tick(void (Component::*callback)());
    void ResumeRoutines(Wait::Phase phase);
    void Resume(Running& running);
    void EndFrame();

    /// In the order of creation; one that left is null until the frame ends.
    std::vector<Component*> components;
    std::list<Running> routines;
    std::vector<Posted> posted;
    std::vector<QPointer<Node>> doomed;
    std::uint64_t frame = 0;
    std::uint64_t step = 0;
    std::uint64_t lastRoutine = 0;
    double unsteppedTime = 0;
    int targetFrameRate = 120;
};

/// Whether `object` still exists and neither it nor an owner of it has been destroyed.
bool IsAlive(const QObject* object);
