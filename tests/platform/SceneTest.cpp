/*
 * Drives components, routines, layout nodes, templates and mixer groups on a launched platform,
 * moving time by hand with Step, which counts frames, and Wait, which takes seconds. Probe writes
 * its callbacks and the progress of its routines into the fixture's trace, so a test compares one
 * list with the order it expects. Destruction and templates take effect in a later frame, which is
 * why checks stand on both sides of a Step.
 */
#include "platform/audio/AudioMixerManager.h"
#include "platform/scene/SceneEvents.h"
#include "support/Rig.h"

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace(trace) {}

    int frames = 0;
    int steps = 0;

    // The error is thrown after a wait, so it leaves a resumed routine and not the StartRoutine
    // call. Outer awaits this one and ends with it.
    Routine Inner(Future<int> answer) {
        trace.push_back(std::to_string(co_await answer));
        co_await NextStep();
        throw std::runtime_error("thrown inside");
    }

    Routine Outer(Future<int> answer) {
        trace.push_back("began");
        co_await Seconds(0.5);
        trace.push_back("waited");
        co_await Inner(answer);
        trace.push_back("unreachable");
    }

    // The count rises before the wait, so a start alone adds one. The default 0 is never met here,
    // since the count is at least 1 when compared. The pointer is taken by value, so the coroutine
    // frame owns a copy and the use count tells when that frame is gone.
    Routine Count(std::shared_ptr<int> count, int destroyAt = 0) {
        for (;;) {
            if (++*count == destroyAt)
                Destroy();
            co_await NextFrame();
        }
    }

private:
    void OnCreate() override { trace.push_back("create"); }
    void OnEnable() override { trace.push_back("enable"); }
    void OnDisable() override { trace.push_back("disable"); }
    void OnFirstFrame() override { trace.push_back("first"); }
    void OnFrame() override { ++frames; }
    void OnStep() override { ++steps; }
    void OnDestroy() override { trace.push_back("destroy"); }

    // Refers to the fixture's list, so what was recorded can still be read once the probe is gone.
    Trace& trace;
};

class SceneTest : public RigTest {
protected:
    SceneTest() { LaunchPlatform(); }

    Node* Root() { return LoadLayout("Node { anchors.fill: parent }"); }
    Probe* MakeProbe(QQuickItem* parent) { return Component::Create<Probe>(parent, trace); }

    Trace trace;
};

TEST_F(SceneTest, CallbacksFollowActivityAndDestructionWaitsForTheFrameEnd) {
    Node* parent = Root();
    const QPointer<Probe> probe = MakeProbe(parent);
    Wait(1);
    parent->SetActive(false);
    Wait(1);
    parent->SetActive(true);
    probe->SetTicking(false);
    Wait(1);
    // Three seconds pass but one counts: in the second the parent is inactive, in the third
    // ticking is off. That gives 120 frames and 50 steps to a second.
    EXPECT_EQ(probe->frames, 120);
    EXPECT_EQ(probe->steps, 50);

    parent->Destroy();
    parent->Destroy();
    // Destroy leaves the object alive until the frame ends, so the pointer is still set. The
    // second call must add no callbacks to the trace.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_FALSE(probe);
    // "first" comes once although the probe is enabled twice, and a probe destroyed while active
    // is disabled before it is destroyed.
    EXPECT_THAT(trace, ElementsAre("create", "enable", "first", "disable", "enable", "disable", "destroy"));
}

TEST_F(SceneTest, ARoutineRunsAtOnceWaitsAsToldAndItsErrorIsLogged) {
    Probe* probe = MakeProbe(Root());
    Step();
    trace.clear();
    const Future<int> answer;
    // Outer takes a copy of the future, yet resolving the test's own copy wakes it: copies share
    // one state.
    probe->StartRoutine(probe->Outer(answer));
    // Half a second is 60 frames at 120 a second, so 59 leave the routine waiting and the next one
    // wakes it.
    Step(59);
    EXPECT_THAT(trace, ElementsAre("began"));
    Step();
    EXPECT_THAT(trace, ElementsAre("began", "waited"));
    Wait(1);
    answer.Resolve(42);
    Wait(1);
    EXPECT_THAT(trace, ElementsAre("began", "waited", "42"));
    // The error passes from Inner out through Outer, which skips "unreachable", and it is logged
    // once, not once for each routine.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("thrown inside"));
}

TEST_F(SceneTest, ARoutineEndsWithItsOwnerAndFreesWhatItHeld) {
    // Hiding the parent, or switching the probe off and on with no frame between, ends a routine
    // for good: it does not resume when its owner is active again.
    const std::vector<std::function<void(Probe*, RoutineId)>> endings{
        [](Probe* probe, RoutineId id) { probe->StopRoutine(id); },
        [](Probe* probe, RoutineId) { probe->parentItem()->setVisible(false); },
        [](Probe* probe, RoutineId) { probe->Detach(); },
        [](Probe* probe, RoutineId) { probe->SetActive(false), probe->SetActive(true); },
        [](Probe* probe, RoutineId) { probe->Destroy(); },
        [](Probe* probe, RoutineId) { delete probe; }};
    for (const auto& end : endings) {
        Probe* probe = MakeProbe(Root());
        const auto count = std::make_shared<int>();
        const RoutineId id = probe->StartRoutine(probe->Count(count));
        Step(2);
        end(probe, id);
        Step(2);
        // One at the start and one in each of two frames make 3, and the two frames after the
        // ending add nothing. The message gives the index of the ending.
        EXPECT_EQ(*count, 3) << &end - endings.data();
        // The use that remains is the test's own, so the coroutine frame has been freed.
        EXPECT_EQ(count.use_count(), 1);
    }

    const auto count = std::make_shared<int>();
    Probe* probe = MakeProbe(Root());
    // The count is 1 at the start and 2 in the first frame, where the routine destroys its owner
    // while it is itself running. It still reaches its co_await but is not resumed.
    probe->StartRoutine(probe->Count(count, 2));
    Step(5);
    EXPECT_EQ(*count, 2) << "it destroyed its own owner";

    probe = MakeProbe(Root());
    probe->SetActive(false);
    probe->StartRoutine(probe->Count(count));
    EXPECT_EQ(*count, 2) << "an inactive owner starts nothing";
}

TEST_F(SceneTest, PlacementIsYUpCounterClockwiseAndExact) {
    Node* root = LoadLayout(R"(Node { anchors.fill: parent
        Node { objectName: "piece"; width: 300; height: 200
            Node { objectName: "marker"; width: 10; height: 10; localPosition: Qt.vector2d(2, 0) } }
        Node { objectName: "card"; width: 100; height: 50; anchorPoint: Qt.vector2d(0, 1)
               pivot: Qt.vector2d(0, 1); anchoredPosition: Qt.vector2d(760, -440) } })");
    Node& piece = Get<Node>("piece", root);
    piece.SetPosition({-3.1415927f, 0});
    // Compared without a tolerance, so setting and reading a position may not lose a digit.
    EXPECT_EQ(piece.Position(), QVector2D(-3.1415927f, 0));

    piece.SetPosition({1, 2});
    piece.SetAngle(-270);
    piece.SetLocalScale(0.5f);
    EXPECT_EQ(piece.Angle(), 90);
    // The marker sits 2 to the right in the piece: scaled by 0.5 that is (1, 0), turned 90 degrees
    // counter-clockwise (0, 1), and added to the piece's (1, 2) it gives (1, 3).
    EXPECT_EQ(Get<Node>("marker").Position(), QVector2D(1, 3));
    EXPECT_LT(PointOf(Get("marker")).distanceToPoint({1, 3}), 0.02);
    // Anchor and pivot both lie at the top left, so -440 with y up becomes 440 in the item's own
    // coordinates, where y grows downwards.
    EXPECT_EQ(Get("card").position(), QPointF(760, 440));
}

TEST_F(SceneTest, TemplatesCompleteLaterInTheScheduledOrder) {
    Node* root = Root();
    Templates::instance->SetSchedule({.order = Templates::Schedule::Order::reversed, .delayFrames = 2});
    std::vector<InstanceHandle> handles;
    for (const char* name : {"a", "b"}) {
        handles.push_back(Templates::instance->Instantiate(
            {"UiIcon", {{"objectName", name}}}, root, root, [this](const InstanceHandle& done) {
                trace.push_back(done.Result()->objectName().toStdString());
            }));
    }
    // A delay of 2 leaves both requests pending for two frames. The third completes them, the
    // later request first.
    Step(2);
    EXPECT_TRUE(handles[0].IsPending());
    Step();
    EXPECT_THAT(trace, ElementsAre("b", "a"));
    EXPECT_EQ(handles[0].Result()->parentItem(), root);

    handles[0].Release();
    // Releasing a handle again must do nothing, so the instance of "b" stays alive.
    handles[0].Release();
    EXPECT_FALSE(handles[0].IsValid());
    Step();
    EXPECT_EQ(Templates::instance->LiveCount(), 1);
}

TEST_F(SceneTest, HeavyTemplatesCompleteOneInAFrameAndHoldUpNoOthers) {
    Node* root = Root();
    for (const bool heavy : {true, true, true, false})
        Templates::instance->Instantiate({.name = "UiIcon", .heavy = heavy}, root, root, {});
    // The light template does not queue behind the heavy ones: the first frame completes it and
    // one heavy, 2 in all, and the next two frames add one heavy each.
    for (const int live : {2, 3, 4}) {
        Step();
        EXPECT_EQ(Templates::instance->LiveCount(), live);
    }
}

TEST_F(SceneTest, ATemplateThatNobodyWantsAnyMoreLeavesNothing) {
    Node* parent = Root();
    Node* requester = Root();
    const auto never = [](const InstanceHandle&) { ADD_FAILURE(); };
    Templates::instance->Instantiate({"UiIcon"}, parent, parent, never).Release();
    // Here the handle is kept but the requester goes away, which must cancel the request just as
    // the release above does, although the parent lives on.
    const InstanceHandle orphan = Templates::instance->Instantiate({"UiIcon"}, parent, requester, never);
    requester->Destroy();
    Step(2);
    EXPECT_FALSE(orphan.IsValid());
    EXPECT_TRUE(parent->childItems().isEmpty());
}

TEST_F(SceneTest, ABadTemplateFailsWithOneLine) {
    Node* root = Root();
    const InstanceHandle missing = Templates::instance->Instantiate({"NoSuchLayout"}, root, root, {});
    Step();
    EXPECT_EQ(missing.GetStatus(), InstanceHandle::Status::failed);
    // Taking the errors also empties the log, so the check below starts from zero again.
    EXPECT_EQ(log.TakeErrors().size(), 1);

    EXPECT_FALSE(LoadLayout("TextField {}")) << "it lacks a layout field";
    EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(SceneTest, TheEffectFlagsPickTheirMixerGroup) {
    auto* manager = qobject_cast<AudioMixerManager*>(LoadLayout(R"(AudioMixerManager {
        normal: AudioMixerGroup { objectName: "normal" }
        lowChorus: AudioMixerGroup { objectName: "lowChorus" }
        reverbChorus: AudioMixerGroup { objectName: "reverbChorus" } })"));
    manager->Set(true, true, true);
    // The flags are set already, but there is no group to give before the first frame has run.
    EXPECT_EQ(manager->GetAudioMixerGroup(), nullptr);
    Step();
    EXPECT_EQ(manager->GetAudioMixerGroup()->objectName(), "normal");
    manager->Set(true, false, true);
    // From now on a change of flags shows at once, with no Step between.
    EXPECT_EQ(manager->GetAudioMixerGroup()->objectName(), "lowChorus");
    manager->Set(false, true, true);
    EXPECT_EQ(manager->GetAudioMixerGroup()->objectName(), "reverbChorus");
}

} // namespace
