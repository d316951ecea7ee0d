/*
 * Photographs each registered screen once per chosen language, at a wide and a tablet size. Both
 * tests go through Shoot, which turns names into language entries and lets Visit call back for
 * each picture.
 */
#include "support/ScreenTest.h"

namespace {

class RegisteredScreens : public ScreenTest {
protected:
    /// English is <screen><suffix>.png, and any other language <screen><suffix>-<language>.png.
    void Shoot(QSize windowSize, const QString& suffix, const QStringList& names) {
        std::vector<LanguageInfo> languages;
        for (const QString& name : names)
            languages.push_back(Languages::All()[Languages::IndexOf(name)]);
        Visit(windowSize, languages, [&](const LanguageInfo& language) {
            const QString name = QString(language.name).toLower();
            // The suffix comes before the language, so German on the tablet ends in
            // "-tablet-german.png", while English adds nothing after "-tablet".
            SaveScreenshot(QString::fromStdString(GetParam().name) + suffix +
                           (name == "english" ? "" : '-' + name));
        });
    }
};

TEST_P(RegisteredScreens, Wide) {
    Shoot({1920, 1080}, "", {"English", "Arabic", "Hindi", "Thai", "Japanese"});
}

// The longest words on the narrowest screen.
TEST_P(RegisteredScreens, Tablet) {
    Shoot({1440, 1080}, "-tablet", {"English", "German"});
}

INSTANTIATE_FOR_EVERY_SCREEN(RegisteredScreens);

} // namespace
