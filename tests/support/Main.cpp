#include "support/Rig.h"

#include <QGuiApplication>

namespace {

/// Any warning from Qt or QML fails the test that caused it.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    else
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qInstallMessageHandler(FailOnWarning);
    Rig::PrepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
