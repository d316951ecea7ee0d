/*
 * Makes one locale after another the default and checks which parts of Culture's text follow it:
 * the language's name and the separators do, while digits stay Latin and the year stays 2026, even
 * for Arabic, Thai and Persian.
 */
#include "platform/device/Culture.h"
#include "support/Rig.h"

namespace {

using CultureTest = RigTest;

TEST_F(CultureTest, SeparatorsAndLanguageFollowTheLocaleButDigitsAndCalendarDoNot) {
    const struct {
        const char* locale;
        const char* language;
        const char* number;
        const char* time;
    } cases[] = {{"en_US", "English", "-0.3", "06:05"},
                 {"de_DE", "German", "-0,3", "06:05"},
                 {"fi_FI", "Finnish", "-0,3", "06.05"},
                 {"ar_EG", "Arabic", "-0.3", "06:05"},
                 {"th_TH", "Thai", "-0.3", "06:05"},
                 {"fa_IR", "Unknown", "-0.3", "06:05"},
                 {"zh_CN", "ChineseSimplified", "-0.3", "06:05"},
                 {"zh_TW", "ChineseTraditional", "-0.3", "06:05"},
                 {"nb_NO", "Norwegian", "-0,3", "06:05"}};
    for (const auto& expected : cases) {
        QLocale::setDefault(QLocale(expected.locale));
        EXPECT_EQ(Culture::Name(Culture::Language()), expected.language);
        EXPECT_EQ(Culture::Number(-0.3f), expected.number) << expected.locale;
        EXPECT_EQ(Culture::DateTime({{2026, 12, 20}, {6, 5}}, "dd-MM-yyyy HH:mm"),
                  QString("20-12-2026 ") + expected.time)
            << expected.locale;
    }
    // The last locale of the table, nb_NO, is still the default here, hence the comma in "07,5"
    // below.
    EXPECT_EQ(Culture::Number(75), "75");
    // A negative zero loses its sign.
    EXPECT_EQ(Culture::Number(-0.0f), "0");
    EXPECT_EQ(Culture::Fixed(7.5, 1, 2), "07,5");
}

} // namespace
