/*
 * Runs the frame: Advance moves the game clock, then goes through phases that call into components
 * or resume their routines. Those callbacks may add, stop or destroy others midway, so the lists
 * being walked do not shrink; entries are nulled or queued, and EndFrame clears them out.
 */
#include "platform/scene/MainLoop.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace {

/// A stall is not made up for beyond this, or catching up would cause the next one.
constexpr double longestFrame = 0.25;
/// Frame lengths add up with rounding; a time that is this close has come.
constexpr double tolerance = 1e-7;

} // namespace

// Destroy marks just the node it is called on, so the owners are searched too. Null counts as not
// alive.
bool IsAlive(const QObject* object) {
    for (const QObject* owner = object; owner; owner = owner->parent()) {
        if (const auto* node = qobject_cast<const Node*>(owner); node && node->IsDestroyed())
            return false;
    }
    return object != nullptr;
}

MainLoop::MainLoop() {
    instance = this;
    GameClock::now = 0;
    GameClock::frameTime = 0;
}

MainLoop::~MainLoop() {
    routines.clear();
    instance = nullptr;
}

void MainLoop::Advance(double seconds) {
    ++frame;
    // The clock takes the whole length, the rest the capped one: after a stall of 2 s, `now` is 2
    // s on, but `frameTime` is 0.25.
    GameClock::now += seconds;
    GameClock::frameTime = static_cast<float>(std::min(seconds, longestFrame));

    RunPosted();
    RunFirstFrames();
    RunSteps(std::min(seconds, longestFrame));
    Tick(&Component::OnFrame);
    ResumeRoutines(Wait::Phase::frame);
    EndFrame();
    emit frameEnded();
}

void MainLoop::Post(QObject* requester, VoidDelegate action) {
    posted.push_back({requester, std::move(action)});
}

void MainLoop::DeleteNow(QQuickItem* root) {
    if (auto* component = qobject_cast<Component*>(root))
        component->LeaveScene();
    const auto owned = root->findChildren<Component*>();
    // Guarded pointers, since one component's farewell may delete another in the list.
    for (const QPointer<Component>& component : QList<QPointer<Component>>(owned.begin(), owned.end())) {
        if (component)
            component->LeaveScene();
    }
    delete root;
}

void MainLoop::Add(Component* component) {
    components.push_back(component);
}

void MainLoop::Remove(Component* component) {
    // The slot is nulled, not erased: erasing would shift the later components under a loop that
    // goes by index, and one would miss its turn.
    std::replace(components.begin(), components.end(), component, static_cast<Component*>(nullptr));
    StopRoutinesOf(component);
}

RoutineId MainLoop::Start(const Component* owner, Routine routine) {
    // Counting up first keeps 0, which is RoutineId::none, from being handed out.
    const RoutineId id{++lastRoutine};
    routines.push_back({id, owner, std::move(routine)});
    // The routine may start others while it runs; a std::list keeps this reference valid when they
    // are appended.
    Resume(routines.back());
    return id;
}

// A stopped routine may be the very one that is running, so it is only marked here.
void MainLoop::Stop(RoutineId id) {
    for (Running& running : routines) {
        if (running.id == id)
            running.owner = nullptr;
    }
}

void MainLoop::StopRoutinesOf(const Component* owner) {
    for (Running& running : routines) {
        if (running.owner == owner)
            running.owner = nullptr;
    }
}

int MainLoop::RoutineCount(const Component* owner) const {
    return static_cast<int>(std::ranges::count(routines, owner, &Running::owner));
}

void MainLoop::DeleteAtFrameEnd(Node* node) {
    doomed.emplace_back(node);
}

void MainLoop::RunPosted() {
    // Taken out before anything runs, so whatever a listener of frameBegan or an action posts
    // waits for the next frame.
    const std::vector<Posted> due = std::exchange(posted, {});
    emit frameBegan();
    for (const Posted& call : due) {
        if (IsAlive(call.requester))
            Log::Guard(call.action);
    }
}

// Callbacks add components, so these loops go by index.
void MainLoop::RunFirstFrames() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        // The flag is set before the call, so a callback that throws is not repeated. An inactive
        // component keeps its turn for later.
        if (component && component->running && !std::exchange(component->hadFirstFrame, true))
            Log::Guard([component] { component->OnFirstFrame(); });
    }
}

void MainLoop::Tick(void (Component::*callback)()) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        if (component && component->running && component->hadFirstFrame && component->ticking)
            Log::Guard([component, callback] { (component->*callback)(); });
    }
}

void MainLoop::RunSteps(double seconds) {
    unsteppedTime += seconds;
    // The remainder carries over: if a step were 0.02, a frame of 0.05 would run two and leave
    // 0.01. The tolerance can leave it slightly below zero, which the next frame evens out.
    while (unsteppedTime + tolerance >= GameClock::stepTime) {
        unsteppedTime -= GameClock::stepTime;
        ++step;
        Tick(&Component::OnStep);
        ResumeRoutines(Wait::Phase::step);
    }
}

void MainLoop::ResumeRoutines(Wait::Phase phase) {
    for (Running& running : routines) {
        if (!running.owner)
            continue;
        const Wait& wait = running.routine.Awaited();
        // A routine started or resumed in this pass has the current count and is passed over, even
        // if it was appended while the loop runs. Without this, one that awaits NextStep could run
        // twice in a step.
        const bool later = phase == Wait::Phase::frame ? running.frame < frame : running.step < step;
        if (wait.phase == phase && later && GameClock::Now() + tolerance >= wait.until &&
            (!wait.ready || *wait.ready) && (!wait.arrived || wait.arrived->load(std::memory_order_acquire)))
            Resume(running);
    }
}

void MainLoop::Resume(Running& running) {
    running.frame = frame;
    running.step = step;
    Log::Guard([&running] { running.routine.Resume(); });
    // A routine that threw is done as well, so it is dropped like one that returned.
    if (running.routine.IsDone())
        running.owner = nullptr;
}

void MainLoop::EndFrame() {
    // Routines go first, so that their locals end while their owners still exist.
    routines.remove_if([](const Running& running) { return !running.owner; });
    // Farewells may destroy further nodes, so this repeats until none are queued. Nodes already
    // deleted along with their owner read as null.
    while (!doomed.empty()) {
        for (const QPointer<Node>& node : std::exchange(doomed, {})) {
            if (node)
                DeleteNow(node);
        }
    }
    std::erase(components, nullptr);
}
