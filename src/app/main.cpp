#include "app/AnotherCopy.h"
#include "app/App.h"
#include "platform/core/Log.h"
#include "platform/device/SingleCopy.h"
#include "platform/scene/Drivers.h"
#include "platform/storage/Files.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    Platform::PrepareProcess();
    const QGuiApplication application(argc, argv);

    int status = EXIT_FAILURE;
    Log::Guard([&status] {
        // Before anything reads or writes the data folder, which is one copy's alone.
        const QString folder = Files::DataFolder();
        SingleCopy copy(folder);
        if (!copy.IsFirst()) {
            status = AnotherCopy::GiveWay(folder);
            return;
        }
        if (!copy.Unguarded().isEmpty())
            Log::Info(QStringLiteral("Cannot keep a second copy off %1: %2").arg(folder, copy.Unguarded()));
        // Asks that come while the app starts wait until its event loop runs.
        copy.ServeLaterCopies(AnotherCopy::BringForward);

        const App app;
        const RealTimeDriver driver;
        status = QGuiApplication::exec();
    });
    return status;
}
