#include "app/App.h"
#include "platform/core/Log.h"
#include "platform/scene/Drivers.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    Platform::PrepareProcess();
    const QGuiApplication application(argc, argv);

    int status = EXIT_FAILURE;
    Log::Guard([&status] {
        const App app;
        const RealTimeDriver driver;
        status = QGuiApplication::exec();
    });
    return status;
}
