/*
 * Checks the pool that lends piece previews to cards and takes them back by owner. Loading runs
 * over several frames, so a test leaves out Settle where a piece must come from the free ones at
 * once or still be on its way.
 */
#include "shell/lists/PreviewPool.h"
#include "support/Rig.h"

namespace {

class PreviewPoolTest : public RigTest {
protected:
    PreviewPoolTest() {
        LaunchPlatform();
        panel = LoadLayout("Node { Node { objectName: 'a' } Node { objectName: 'b' } }");
        a = &Get("a");
        b = &Get("b");
        pool.emplace(panel);
    }

    void Load(const QString& id, QQuickItem* card, int owner) { pool->LoadDrumKit(id, card, {}, 1, owner); }
    // The search counts the card itself, which is taken off again.
    int Shown(QQuickItem* card) const { return static_cast<int>(FindAll<Node>({}, card).size()) - 1; }
    static int Instances() { return Templates::instance->LiveCount(); }

    Node* panel;
    QQuickItem* a;
    QQuickItem* b;
    std::optional<PreviewPool> pool;
};

TEST_F(PreviewPoolTest, AFreePieceServesTheNextCardAtOnceAndAUsedOneDoesNot) {
    // Two equal kicks need an instance each, and the snare makes three. The last three ids name no
    // piece and show nothing.
    for (const char* id : {"pop:kick", "pop:kick", "pop:snare", "Pop:kick", "pop_kick", ""})
        Load(id, a, 0);
    Settle();
    EXPECT_EQ(Shown(a), 3);

    pool->ClearDrumKit(0);
    // The freed snare is taken over without loading, and it must get the new position and scale.
    pool->LoadDrumKit("pop:snare", b, {97, -145.5f}, 0.8f, 1);
    EXPECT_EQ(Shown(a), 0);
    ASSERT_EQ(Shown(b), 1);
    EXPECT_EQ(FindAll<Node>({}, b).last()->AnchoredPosition(), QVector2D(97, -145.5f));
    EXPECT_EQ(FindAll<Node>({}, b).last()->LocalScale(), 0.8f);

    // The one snare is in use, so another is loaded: 3 + 1 = 4 instances.
    Load("pop:snare", b, 1);
    Settle();
    EXPECT_EQ(Instances(), 4);
}

TEST_F(PreviewPoolTest, APieceThatArrivesAfterItsCardMovedOnIsFree) {
    Load("pop:kick", a, 0);
    // The owner is cleared while its piece still loads, so the piece arrives with no card to go to
    // and joins the free ones.
    pool->ClearDrumKit(0);
    Settle();
    EXPECT_EQ(Shown(panel), 2) << "the two cards, and no piece";
    Load("pop:kick", b, 1);
    EXPECT_EQ(Shown(b), 1);
}

TEST_F(PreviewPoolTest, ReleasingLeavesNothingBehindNotEvenWhatIsOnItsWay) {
    Load("pop:kick", a, 0);
    Load("pop:snare", b, 1);
    Settle();
    pool->ClearDrumKit(1);
    // At the release the kick is in use, the snare is free and the ride is still loading; all
    // three must go.
    Load("pop:ride", b, 2);
    pool->ReleaseAll();
    Settle();
    EXPECT_EQ(Instances(), 0);
}

TEST_F(PreviewPoolTest, APieceThatFailedToLoadIsAskedForAgain) {
    // A failed load must not mark the piece as present or as still loading, or the second request
    // would wait for ever.
    Templates::instance->SetSchedule({.failing = {"PiecePreviewLayout"}});
    Load("pop:kick", a, 0);
    Settle();
    EXPECT_EQ(log.TakeErrors().size(), 1);

    Templates::instance->SetSchedule({});
    pool->ClearDrumKit(0);
    Load("pop:kick", a, 0);
    Settle();
    EXPECT_EQ(Shown(a), 1);
}

} // namespace
