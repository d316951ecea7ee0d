#include "app/AnotherCopy.h"

#include "platform/core/Log.h"
#include "platform/device/SingleCopy.h"
#include "platform/scene/Stage.h"
#include "shell/language/MultiLanguage.h"
#include "state/StateFiles.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace AnotherCopy {

void BringForward() {
    if (!Stage::instance)
        return;
    QWindow& window = Stage::instance->Window();
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    // A window that nobody sees has no place among the others, and the offscreen platform says so.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window.raise();
    window.requestActivate();
}

int GiveWay(const QString& folder) {
    // The copy that runs answers once its event loop turns, which its start may hold up for a while.
    constexpr auto patience = std::chrono::seconds(10);
    if (SingleCopy::AskFirstCopyToComeForward(folder, patience)) {
        Log::Info(QStringLiteral("Another copy runs on %1, and its window has come forward.").arg(folder));
        return EXIT_SUCCESS;
    }

    // A player file that cannot be read chooses the device's language, as a first start does.
    const PlayerSettings settings{StateFiles::PeekPlayerData().value_or(PlayerDataV2())};
    const LanguageInfo& language = Languages::All()[MultiLanguage::IndexFor(settings)];
    const MlWord& words = language.words();
    Log::Error(QStringLiteral("%1 (%2)").arg(words.another_copy_running, folder));

    QQmlApplicationEngine engine;
    engine.addImportPath(":/");
    engine.setInitialProperties({
        {"message", words.another_copy_running},
        {"closeText", words.load_drum_set_close},
        {"script", static_cast<int>(language.script)},
        {"rightToLeft", language.IsRightToLeft()},
    });
    engine.load(QUrl("qrc:/Pulsara/App/layouts/AnotherCopyWindow.qml"));
    if (!engine.rootObjects().isEmpty())
        QGuiApplication::exec();
    return EXIT_FAILURE;
}

} // namespace AnotherCopy
