/*
 * Checks the choice of language, the shape of the translated texts and the cleaning of names for
 * display. The first test changes the locale and the stored settings and reads one label; the
 * second compares each word table with the English one. The last two give UnicodeReplacer strings
 * with a limit and compare what comes out.
 */
#include "shell/language/MultiLanguage.h"
#include "shell/language/UnicodeReplacer.h"
#include "state/GameControl.h"
#include "support/Rig.h"

namespace {

using LanguageTest = RigTest;

TEST_F(LanguageTest, FollowsTheDeviceUntilAnIndexIsStored) {
    struct Case {
        const char* locale;
        bool followsDevice;
        int stored;
        const char* text;
        const char* font;
        bool rightToLeft = false;
    };
    // While the device is followed the stored index is ignored: German with 12 stored shows
    // German, but without following it shows Japanese. A locale with no table of its own, such as
    // zh_TW, falls back to English, and so do the stored indexes 20 and -1, which lie outside the
    // table.
    const Case cases[] = {
        {"vi_VN", true, 0, "Language", "Noto Sans"},
        {"ar_EG", true, 0, "اللغة", "Noto Sans Arabic", true},
        {"de_DE", true, 12, "Sprache", "Noto Sans"},
        {"zh_CN", true, 0, "语言", "Noto Sans CJK SC"},
        {"zh_TW", true, 0, "Language", "Noto Sans"},
        {"nb_NO", true, 0, "Språk", "Noto Sans"},
        {"de_DE", false, 12, "言語", "Noto Sans CJK JP"},
        {"de_DE", false, 5, "اللغة", "Noto Sans Arabic", true},
        {"ar_EG", false, 10, "भाषा", "Noto Sans Devanagari"},
        {"de_DE", false, 19, "Dil", "Noto Sans"},
        {"ar_EG", false, 20, "Language", "Noto Sans"},
        {"ar_EG", false, -1, "Language", "Noto Sans"},
    };
    Launch();
    const MultiLanguage& language = *MultiLanguage::instance;
    // A null label must be accepted without a crash.
    language.SetText(nullptr, "ignored");
    // One label serves all the cases, so the font and direction of an Arabic case must be undone
    // by the next one.
    Label label;
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.locale << ' ' << test.stored);
        QLocale::setDefault(QLocale(test.locale));
        GameControl::instance->SetIsDefaultLanguage(test.followsDevice);
        GameControl::instance->SetNowLanguage(test.stored);
        language.SetText(&label, language.Language().settings_language);
        EXPECT_EQ(label.Text(), test.text);
        EXPECT_EQ(label.FontFamily(), test.font);
        EXPECT_EQ(label.RightToLeft(), test.rightToLeft);
    }
}

TEST(WordTables, KeepTheShapeOfTheEnglishTextsAndQuoteTheirOwnCaptions) {
    const MlWord& english = Languages::All()[Languages::english].words();
    for (const LanguageInfo& language : Languages::All()) {
        SCOPED_TRACE(language.name);
        const MlWord& words = language.words();
        for (const auto key : {&MlWord::tutorial_01_info, &MlWord::tutorial_02_info,
                               &MlWord::tutorial_05_info, &MlWord::edit_info}) {
            // A translation must keep the line breaks, blank lines and bullets of the English
            // text, in number though not in position.
            for (const char* mark : {"\n", "\n\n", "• "})
                EXPECT_EQ((words.*key).count(mark), (english.*key).count(mark));
        }
        // The tutorial quotes captions from elsewhere in the app. Changing a caption in one
        // language means changing the sentence that quotes it too.
        EXPECT_TRUE(words.tutorial_04_content_01_a.contains(words.menu_customize));
        EXPECT_TRUE(words.tutorial_04_content_03.contains(words.tutorial_03_other_title));
    }
}

TEST(UnicodeReplacer, SwapsListedCharactersAndCutsByInputUnits) {
    struct Case {
        QString input;
        int limit;
        QString shown;
    };
    // Half of a surrogate pair on its own must pass through unchanged.
    const QString halfPair = QChar(0xD83D);
    // The limit counts UTF-16 units of the input, not characters of the output. In "abcd😀ef" the
    // emoji takes units 5 and 6; it begins within the limit of 5, so it is kept whole and the rest
    // becomes " --".
    const Case cases[] = {
        {{}, 5, ""},
        {"abcde", 5, "abcde"},
        {"abcdef", 5, "abcde --"},
        {"abcd😀ef", 5, "abcd😀 --"},
        {"\u2764\ufe0f\U0001F924x", 5, "<3XDx"},
        {"\U0001D44E\U0001D45F\U0001D456", 25, "ABC"},
        {"👩\u200d🎸", 25, "👩m"},
        {"طبل กลอง 드럼", 25, "طبل กลอง 드럼"},
        {"a" + halfPair + "b" + halfPair, 25, "a" + halfPair + "b" + halfPair},
    };
    for (const Case& test : cases)
        EXPECT_EQ(UnicodeReplacer::Replace(test.input, test.limit), test.shown);
}

TEST(UnicodeReplacer, LeavesOutControlsInvisibleCharactersAndMarksPiledOnOneLetter) {
    struct Case {
        QString input;
        int limit;
        QString shown;
    };
    const QString acute = QStringLiteral("\u0301");
    // At most two marks stay on a letter, so nine accents on the Z become two. Invisible
    // characters vanish but still use up the limit: with a limit of 5, one of them before "abcdef"
    // leaves four letters. Line breaks and tabs each turn into a space, so a carriage return
    // followed by U+0085 gives two.
    const Case cases[] = {
        {"\u202Ereversed\u202C name", 25, "reversed name"},
        {"a\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069b", 25, "ab"},
        {"\u2067abcdef", 5, "abcd --"},
        {"Z" + acute.repeated(9) + "al" + QString("\u0336").repeated(40) + "go", 60,
         "Z" + acute.repeated(2) + "al\u0336\u0336go"},
        {"a" + acute + "\u200E" + acute + acute, 25, "a" + acute + acute},
        {"\U0001D44E" + acute.repeated(3), 25, "A" + acute + acute},
        {"\u0915" + QString("\u0947").repeated(5), 25, "\u0915\u0947\u0947"},
        // Invisible characters neither show nor part the marks of a letter.
        {"a" + acute + "\u200B" + acute + "\u2060" + acute + "\u00AD" + acute + "\uFEFF" + acute + "b", 25,
         "a" + acute + acute + "b"},
        {"a\U000E0041\u180E" + acute.repeated(3), 25, "a" + acute + acute},
        // Controls are drawn as boxes; those that part words stand as spaces.
        {u"a\u0000\u0007\u001B\u007F\u0080\u009Fb"_qs, 25, "ab"},
        {"one\ntwo\tthree\r\u0085four", 25, "one two three  four"},
        // One enclosing mark to a letter, with nothing piled on it; a keycap keeps its frame.
        {"a\u20DD\u20DD\u20DE" + acute + "b\u20DD", 25, "a\u20DDb\u20DD"},
        {"1\uFE0F\u20E3", 25, "1\u20E3"},
        // Real words: Vietnamese decomposed, Hindi, Thai and Arabic with their marks.
        {"Vie\u0323\u0302t", 25, "Vie\u0323\u0302t"},
        {"पढ़ें", 25, "पढ़ें"},
        {"กั้น", 25, "กั้น"},
        {"مُحَمَّد", 25, "مُحَمَّد"},
    };
    // The input is printed on failure, since the results of many cases look alike.
    for (const Case& test : cases)
        EXPECT_EQ(UnicodeReplacer::Replace(test.input, test.limit), test.shown) << qPrintable(test.input);
}

} // namespace
