#include "platform/scene/CachedLayer.h"
#include "platform/scene/Stage.h"
#include "support/Rig.h"

#include <functional>

namespace {

/// A floor and three parts: one blended, one turned, one apart from the others; and one more, apart.
constexpr const char* stageQml = R"qml(Node { anchors.fill: parent
    Node { id: stage; anchors.fill: parent
        Rectangle { objectName: "floor"; anchors.fill: parent; color: "#203040" }
        Node { id: parts; objectName: "parts"; anchors.fill: parent
            Rectangle { objectName: "a"; x: 300; y: 300; width: 600; height: 400; color: "#c04040"; opacity: 0.7 }
            Rectangle { objectName: "b"; x: 600; y: 400; width: 400; height: 400; color: "#40c040"; rotation: 20 }
            Rectangle { objectName: "c"; x: 1900; y: 900; width: 300; height: 300; color: "#4040c0" } } }
    CachedLayer { objectName: "cache"; anchors.fill: parent; source: stage; parts: parts; cached: true }
    Rectangle { objectName: "spare"; x: 100; y: 1000; width: 200; height: 200; color: "#c0c040" } })qml";

class CachedLayerTest : public RigTest {
public:
    CachedLayerTest() { LaunchPlatform({800, 450}); }

    CachedLayer& Cache() { return Get<CachedLayer>("cache", root); }
    QQuickItem& Part(const char* name) { return Get(name, root); }

    Node* root = nullptr;

    /// The window as the stage draws itself, without the picture; which is taken again after.
    QImage Uncached() {
        Cache().SetCached(false);
        const QImage image = Grab();
        Cache().SetCached(true);
        Grab();
        return image;
    }
};

/// Whether two frames show the same: the software renderer draws a layer at the source's scale and
/// then scales it, so that only the edges of a few shapes may differ, and those by a pixel's width.
bool Alike(const QImage& left, const QImage& right) {
    int differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb a = left.pixel(x, y);
            const QRgb b = right.pixel(x, y);
            if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))}) > 96)
                ++differing;
        }
    }
    return differing < left.width() * left.height() / 1000;
}

TEST_F(CachedLayerTest, DrawsWhatTheStageWouldWithOnlyWhatChangedDrawnAfresh) {
    struct Case {
        const char* what;
        std::function<void(CachedLayerTest&)> change;
        /// The places drawn afresh in the frame after the change, and whether the whole was drawn again.
        qsizetype places;
        bool pictureTaken;
    };
    const std::vector<Case> cases{
        {"a part shrunk for a moment", [](auto& t) { t.Part("b").setScale(0.9); }, 1, false},
        {"a part moved away", [](auto& t) { t.Part("c").setX(100); }, 2, false},
        {"a part taken out", [](auto& t) { t.Part("c").setParentItem(nullptr); }, 1, false},
        {"a part hidden", [](auto& t) { t.Part("a").setVisible(false); }, 1, false},
        {"a part put beneath the others", [](auto& t) { t.Part("b").stackBefore(&t.Part("a")); }, 1, false},
        {"a part added",
         [](auto& t) {
             t.Part("spare").setParentItem(&t.Part("parts"));
             t.Part("spare").setX(1200);
         },
         1, false},
        {"the floor changed", [](auto& t) { t.Part("floor").setOpacity(0.5); }, 0, true},
        {"all the parts moved together", [](auto& t) { t.Part("parts").setScale(0.9); }, 0, true},
        {"a part grown so large that drawing it afresh would cost the whole",
         [](auto& t) { t.Part("a").setScale(4); }, 0, true},
        // The canvas keeps its scale and moves down the window. Last, as the window stays so.
        {"the window grown taller", [](auto&) { Stage::instance->Window().resize(800, 600); }, 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        root = LoadLayout(stageQml);
        Step();
        Uncached();
        const int pictures = Cache().PicturesTaken();

        test.change(*this);
        Step();
        Grab();
        EXPECT_EQ(Cache().FreshPlaces().size(), test.places);
        EXPECT_EQ(Cache().PicturesTaken(), pictures + (test.pictureTaken ? 1 : 0));
        EXPECT_TRUE(Alike(Grab(), Uncached()));
        root->Destroy();
        Step();
    }
}

TEST_F(CachedLayerTest, APartThatReturnsCostsNothingMoreAndOneThatStaysIsPicturedOnceStill) {
    root = LoadLayout(stageQml);
    Step();
    Grab();
    const int pictures = Cache().PicturesTaken();
    QQuickItem& pressed = Part("b");
    for (const double scale : {0.95, 0.9, 0.95, 1.0}) {
        pressed.setScale(scale);
        Step();
        Grab();
    }
    EXPECT_TRUE(Cache().FreshPlaces().isEmpty());
    EXPECT_EQ(Cache().PicturesTaken(), pictures);

    QQuickItem& dragged = Part("c");
    for (int frame = 1; frame <= 10; ++frame) {
        dragged.setX(dragged.x() - 100);
        Step();
        Grab();
        EXPECT_EQ(Cache().FreshPlaces().size(), frame < 4 ? 1 : 2) << "where it stood, and where it stands";
    }
    for (int frame = 0; frame < CachedLayer::settleFrames; ++frame) {
        Step();
        Grab();
    }
    EXPECT_TRUE(Cache().FreshPlaces().isEmpty());
    EXPECT_EQ(Cache().PicturesTaken(), pictures + 1);
    EXPECT_TRUE(Alike(Grab(), Uncached()));
}

} // namespace
