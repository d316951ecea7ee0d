/*
 * Ties a component's life to MainLoop: JoinScene registers it and calls OnCreate, SetRunning turns
 * visibility into OnEnable and OnDisable, and LeaveScene ends with OnDestroy and removal.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"

Component::~Component() {
    if (inScene)
        MainLoop::instance->Remove(this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return inScene && ActiveInHierarchy() ? MainLoop::instance->Start(this, std::move(routine))
                                          : RoutineId::none;
}

void Component::StopRoutine(RoutineId id) {
    MainLoop::instance->Stop(id);
}

void Component::StopAllRoutines() {
    MainLoop::instance->StopRoutinesOf(this);
}

void Component::componentComplete() {
    Node::componentComplete();
    JoinScene();
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    // Changes before JoinScene are passed over; it reads the state itself after OnCreate.
    if (inScene && change == ItemVisibleHasChanged)
        SetRunning(ActiveInHierarchy());
}

void Component::JoinScene() {
    inScene = true;
    MainLoop::instance->Add(this);
    Log::Guard([this] { OnCreate(); });
    SetRunning(ActiveInHierarchy());
}

void Component::LeaveScene() {
    if (!std::exchange(inScene, false))
        return;
    // Comes first, so that routines have stopped and OnDisable has run before OnDestroy.
    SetRunning(false);
    Log::Guard([this] { OnDestroy(); });
    MainLoop::instance->Remove(this);
}

void Component::SetRunning(bool value) {
    if (!value)
        StopAllRoutines();
    // The flag changes before the hook runs, so a nested call with the same value calls none.
    if (std::exchange(running, value) != value)
        Log::Guard([this, value] { value ? OnEnable() : OnDisable(); });
}
