#include "platform/ui/TextField.h"
#include "shell/language/MultiLanguage.h"
#include "state/Names.h"
#include "support/BrowserRig.h"

namespace {

/// A name as a stranger sent it, and as every screen must show it.
struct HostileName {
    QString sent;
    QString shown;
};

QString Marks(char16_t mark, int count) {
    return QString(count, QChar(mark));
}

const std::vector<HostileName> hostileNames{
    {u"\u202Eevil kit\u202C"_qs, "evil kit"},
    // A font that fills in for an enclosing mark may draw it anywhere, here before the name's start.
    {u"\u202E\u20DDZ"_qs + Marks(0x0301, 6) + u"\u200B"_qs + Marks(0x0301, 6) + u"ap\u0007\u202C"_qs,
     u"\u20DDZ\u0301\u0301ap"_qs},
    {"g" + Marks(0x0316, 20) + "o", u"g\u0316\u0316o"_qs},
    {u"\u2067Ana\u2069\n\u200Fand\u200E\u061C\tBo\u202A\u202B\u202D\u2066\u2068"_qs, "Ana and Bo"},
    // Invisible characters part no pile of marks, and controls show as no boxes.
    {"x" + u"\u0301\u0316\u200B\u00AD\u2060\uFEFF"_qs.repeated(2) +
         u"\u20DD\u0080\u20DD\u009F\u20E3\u0301\u0001\u007F"_qs,
     u"x\u0301\u0316\u20DD"_qs},
    // Real words keep their marks, and a keycap its frame.
    {u"Vie\u0323\u0302t \u0928\u092E\u0938\u094D\u0924\u0947 1\uFE0F\u20E3"_qs,
     u"Vie\u0323\u0302t \u0928\u092E\u0938\u094D\u0924\u0947 1\u20E3"_qs},
};
/// Controls, a pile and a mark that a fallback font draws: the one that is taken into the library.
const HostileName& taken = hostileNames[1];

class StrangersNamesJourney : public BrowserTest {
protected:
    /// Entry n is named after hostile name n and shared by a user of that name.
    void SetUp() override {
        const int count = static_cast<int>(hostileNames.size());
        service.FillWithKits(count);
        service.FillWithRecordings(count);
        for (int entry = 0; entry < count; ++entry) {
            const std::string user = "stranger " + std::to_string(entry);
            const std::string name = hostileNames[entry].sent.toStdString();
            service.Sql("INSERT INTO users (id, display_name) VALUES (?, ?)", {user, name});
            for (const char* statement : {"UPDATE presets SET name = ?, user = ? WHERE id = ?",
                                          "UPDATE recordings SET name = ?, user = ? WHERE id = ?"})
                service.Sql(statement, {name, user, entry + 1});
        }
        Launch();
    }

    /// The names and the sharers' names of the open list, each drawn within its own line.
    void ExpectShownFiltered(const char* userLabel) {
        QStringList shown;
        for (const HostileName& name : hostileNames)
            shown.append(name.shown);
        EXPECT_EQ(Names(), shown);
        QStringList users;
        for (ListCell* cell : Cells()) {
            users.append(Get<Label>(userLabel, cell).Text());
            for (const char* label : {"name", userLabel})
                ExpectDrawnInside(Get<Label>(label, cell));
        }
        EXPECT_EQ(users, shown);
    }

    /// What the label draws, found as the pixels that change when its text gives way to a space, lies
    /// in its box, give or take half a line above and below, room for two marks.
    void ExpectDrawnInside(Label& label) {
        const QImage with = Grab();
        const QString text = label.Text();
        label.SetText(" ");
        const QImage without = Grab();
        label.SetText(text);
        QRect ink;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const double scale = with.devicePixelRatio();
        const QRectF box = label.mapRectToScene(label.boundingRect());
        const QRectF allowed = box.adjusted(-1, -box.height() / 2, 1, box.height() / 2);
        const QRectF drawn(ink.topLeft() / scale, ink.size() / scale);
        EXPECT_TRUE(allowed.contains(drawn))
            << text.toStdString() << ": drawn beyond its box by " << box.left() - drawn.left() << " left, "
            << drawn.right() - box.right() << " right, " << box.top() - drawn.top() << " above, "
            << drawn.bottom() - box.bottom() << " below (allowed: 1, 1, " << box.height() / 2 << ", "
            << box.height() / 2 << ")";
    }

    static const MlWord& Words() { return MultiLanguage::instance->Language(); }
};

TEST_F(StrangersNamesJourney, KitsShowNamesWithoutDirectionControlsOrPiledMarks) {
    Open(kits);
    ExpectShownFiltered("detail");

    TapOn(taken.shown, "load");
    ASSERT_EQ(Control().GetNowPresetName(), taken.sent) << "only what is shown is filtered";
    Back();
    EXPECT_EQ(TextOf("editTitle"), "- " + taken.shown + " -");
    ExpectDrawnInside(Get<Label>("editTitle"));
    Tap("editPresets");
    Tap("editLoadKit");
    EXPECT_TRUE(Names().contains(taken.shown)) << Names().join(", ").toStdString();
    TapOn(taken.shown, "delete");
    EXPECT_EQ(TextOf("dialogContent"), Words().delete_drum_set_info);
    EXPECT_EQ(TextOf("dialogName"), taken.shown);
    ExpectDrawnInside(Get<Label>("dialogName"));
    Tap("no");
}

TEST_F(StrangersNamesJourney, RecordingsShowNamesWithoutDirectionControlsOrPiledMarks) {
    Open(recordings);
    ExpectShownFiltered("user");

    TapOn(taken.shown, "load");
    AwaitRequests();
    ASSERT_EQ(Host().NowPanel(), State::record_play);
    EXPECT_EQ(TextOf("name"), taken.shown);
    ExpectDrawnInside(Get<Label>("name"));
    Back();
    OpenMenu();
    Tap("menuRecordings");
    ASSERT_EQ(Names(), QStringList{taken.shown});
    EXPECT_EQ(Get<Label>("user", Cells().first()).Text(), taken.shown);
    TapOn(taken.shown, "delete");
    EXPECT_EQ(TextOf("dialogContent"), Words().record_delete_info);
    EXPECT_EQ(TextOf("dialogName"), '\'' + taken.shown + '\'');
    Tap("no");
    EXPECT_EQ(Control().recordData.drumRecordData.at(0)->name, taken.sent);
}

TEST_F(StrangersNamesJourney, ASearchTakesAsManyCharactersAsANameHolds) {
    for (const Browser& browser : {kits, recordings}) {
        Open(browser);
        Search(QString(Names::mostCharacters + 20, 'x'));
        EXPECT_EQ(Get<TextField>("searchField").Text(), QString(Names::mostCharacters, 'x'));
        Back();
    }
}

} // namespace
