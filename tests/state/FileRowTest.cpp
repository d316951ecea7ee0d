/*
 * Loads a single file row from its layout and checks how Show() sets it up for a file or a folder,
 * and what its buttons then raise. The tests and the row share one path list, so a folder that is
 * opened changes the list the test holds.
 */
#include "state/MyFileInfo.h"
#include "support/Rig.h"

#include <QSignalSpy>

namespace {

class FileRowTest : public RigTest {
protected:
    FileRowTest() {
        LaunchPlatform();
        row = LoadLayout("Node { anchors.fill: parent; FileRowLayout {} }")->findChild<MyFileInfo*>();
    }

    MyFileInfo* row;
    std::shared_ptr<QStringList> path = std::make_shared<QStringList>(QStringList{"music"});
};

TEST_F(FileRowTest, AFileGetsItsIconByTheEndOfItsNameAndPlaysByItsButton) {
    // The ending is matched by case: "a.WAV" gets the same icon as a name with no ending.
    for (const auto& [name, icon] :
         {std::pair{"a.wav", row->icWav}, {"a.WAV", row->icMp3}, {"a", row->icMp3}}) {
        row->Show(path, name, false, 3);
        EXPECT_EQ(row->fileIcon->Sprite(), icon) << name;
    }
    EXPECT_EQ(row->y(), 150);
    EXPECT_EQ(row->txFileName->Text(), "a");

    QSignalSpy played(&row->playMp3, &ListStringStringEvent::raised);
    Tap("openFile");
    EXPECT_EQ(played.value(0), (QVariantList{QStringList{"music"}, "a"}));
}

TEST_F(FileRowTest, AFolderAddsItsNameToTheSharedPathUnlessItIsTheDot) {
    QSignalSpy opened(&row->openFolder, &ListStringEvent::raised);
    for (const char* name : {"live", "."}) {
        row->Show(path, name, true, 0);
        EXPECT_FALSE(Find("openFile"));
        Tap("openFolder");
        // The dot leaves the path as the first round made it, yet the event is still raised with
        // that path.
        EXPECT_EQ(*path, (QStringList{"music", "live"}));
        EXPECT_EQ(opened.takeLast().value(0), *path);
    }
}

} // namespace
