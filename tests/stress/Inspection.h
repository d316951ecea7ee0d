#pragma once

#include <QStringList>

/// What must hold of the running app, whatever was done to it. Each check fails the test.
namespace Inspection {

/// Where the user is: "play", "recording", a state of the editor, or a state of the panel host.
QString Screen();
/// All that Screen can give, but for the moments between two panels.
QStringList AllScreens();

/// At any moment.
void CheckMode();
/// At any moment: the files load and hold the library that the app has, and none was set aside.
void CheckFiles();
/// On the play screen, at rest: it shows the current preset, and other screens have left nothing behind.
void CheckPlayScreen();

} // namespace Inspection
