/*
 * Shows one registered screen in several languages within a single run of the app. Visit prepares
 * the surroundings, launches and fills the app, then for each language goes back to the play
 * screen, switches the language, opens the screen and lets the caller look.
 */
#include "support/ScreenTest.h"

#include "shell/CanvasManager.h"
#include "state/GameControl.h"

void ScreenTest::Visit(QSize windowSize, std::span<const LanguageInfo> languages,
                       const std::function<void(const LanguageInfo&)>& look) {
    const Screen& screen = GetParam();
    // Kept in a member, so that it outlives the app, which TearDown ends before the members are
    // destroyed.
    if (screen.beforeLaunch)
        surroundings = screen.beforeLaunch(*this);
    Launch(windowSize);
    if (screen.fill)
        screen.fill(*this);
    for (const LanguageInfo& language : languages) {
        SCOPED_TRACE(language.name);
        ReturnToPlay();
        GameControl::instance->SetIsDefaultLanguage(false);
        GameControl::instance->SetNowLanguage(Languages::IndexOf(language.name));
        screen.open(*this);
        Settle();
        look(language);
        // Only after the first look, when the screen's pictures are known and loaded.
        if (&language == &languages.front())
            KeepPicturesLoaded();
    }
}

void ScreenTest::ReturnToPlay() {
    constexpr int deepestScreen = 6;
    for (int presses = 0; CanvasManager::instance->NowCanvas() != CanvasManager::ECanvas::play; ++presses) {
        // Reached only if the sixth press has not led back either; on the play screen already, no
        // key is pressed.
        if (presses == deepestScreen)
            throw std::runtime_error("The back key does not lead to the play screen");
        Back();
    }
}

void ScreenTest::KeepPicturesLoaded() {
    QVariantList pictures;
    for (const QQuickItem* item : FindAll()) {
        if (item->inherits("QQuickImage") && item->property("source").toUrl().isLocalFile())
            pictures.append(QVariantMap{{"source", item->property("source")},
                                        {"fillMode", item->property("fillMode").toInt()}});
    }
    // The extra images share Qt's cached pictures and hold on to them while the screen closes and
    // reopens.
    LoadLayout(R"qml(Node { active: false; property alias pictures: holders.model
        Repeater { id: holders; Image { source: modelData.source; fillMode: modelData.fillMode } } })qml")
        ->setProperty("pictures", pictures);
}
