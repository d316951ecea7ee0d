#pragma once

#include <QString>

/// Facts about the machine that the app runs on.
namespace Device {

/// The same at every start on this device, and of no use to recognise it outside this app.
QString UniqueIdentifier();
QString Name();
QString Model();
QString OperatingSystem();

/// Ends the app once the current event is handled.
void Quit();

} // namespace Device
