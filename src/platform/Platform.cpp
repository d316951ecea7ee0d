#include "platform/Platform.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

QtMessageHandler nextHandler = nullptr;

/// Qt remarks on every font that it passes over on its way to one that has the script.
void DropFontRemarks(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains("OpenType support missing"))
        nextHandler(type, context, message);
}

} // namespace

void Platform::PrepareProcess() {
    nextHandler = qInstallMessageHandler(DropFontRemarks);
    QCoreApplication::setApplicationName("Pulsara");
    // The interface gets each touch event when the drum surface does, not with the next frame drawn.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
}

Platform::Platform(const Options& options)
    : httpClient(options.httpLimits), soundPool(options.soundOutput), stage(options.windowSize) {
    // Nothing has a use for double taps, and Qt would lose the second of two quick touches to them.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    stage.Window().installEventFilter(&input);
}
