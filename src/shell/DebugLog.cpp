/*
 * Keeps the log as three texts, for message, time and number, and copies them to their labels.
 * Each entry is prepended to all three, which keeps single-line entries level with each other.
 */
#include "shell/DebugLog.h"

#include "platform/device/Culture.h"

namespace {

constexpr double sortingOrder = 10;

} // namespace

void DebugLog::OnCreate() {
    // The first console stays; a later one destroys itself.
    if (instance)
        return Destroy();
    instance = this;
    setZ(sortingOrder);
    ClearAction();
}

void DebugLog::Show(const QString& text) {
    strDebug.prepend(text + '\n');
    strTime.prepend(Culture::Fixed(GameClock::Now(), 2) + '\n');
    strLine.prepend(QString::number(++lineNumber) + '\n');
    if (debugShow)
        Setup();
}

void DebugLog::ClearAction() {
    strDebug.clear();
    strTime.clear();
    strLine.clear();
    lineNumber = 0;
    Setup();
}

void DebugLog::HideShowAction() {
    debugShow = !debugShow;
    scrollDebug->SetActive(debugShow);
    // Entries added while hidden reached only the strings, so the labels catch up here.
    if (debugShow)
        Setup();
}

void DebugLog::Setup() {
    txDebug->SetText(strDebug);
    txLine->SetText(strLine);
    txTime->SetText(strTime);
    container->setHeight(txLine->implicitHeight());
}
