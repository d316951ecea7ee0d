#pragma once

#include "platform/scene/Delegates.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

/// Names a started routine; the default names none.
enum class RoutineId : std::uint64_t { none };

/// A node with behaviour. An exception that leaves a callback or routine is logged and ends only that.
///
/// A singleton declares `static inline QPointer<T> instance` and sets it in OnCreate.
class Component : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneComponent) // QML has a Component of its own.

public:
    using Node::Node;
    ~Component() override;

    /// Makes a component without a layout.
    template <typename T, typename... Arguments>
    static T* Create(QQuickItem* parent, Arguments&&... arguments) {
        auto* component = new T(std::forward<Arguments>(arguments)...);
        component->SetParent(parent);
        static_cast<Component*>(component)->JoinScene();
        return component;
    }

    /// Runs `routine` at once up to its first wait; an inactive component drops it instead. It ends
    /// at its next wait when the component is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Switches OnFrame and OnStep on (as they start) or off; routines run either way.
    void SetTicking(bool value) { ticking = value; }
    bool IsTicking() const { return ticking; }

protected:
    /// Once the layout has set the fields, active or not. Other components may not have had theirs.
    virtual void OnCreate() {}
    /// Whenever the component becomes active in the scene, at its creation too.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// In the first frame that finds it active, before its first OnFrame and OnStep.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    /// Once every GameClock::stepTime.
    virtual void OnStep() {}
    /// Just before the deletion that follows Destroy on it or an owner of it, or the end of the app.
    /// At the end of the app all components still exist while this runs.
    virtual void OnDestroy() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class MainLoop;

    void JoinScene();
    void LeaveScene();
    void SetRunning(bool value);

    bool inScene = false;
    bool running = false;
    bool hadFirstFrame = false;
    bool ticking = true;
};
