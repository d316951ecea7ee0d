#pragma once

#include <QString>

/// What a start does when another copy of the app already runs on the data folder. It writes nothing
/// into the folder: it asks the other copy to bring its window forward and, where that copy cannot be
/// reached, says why on the console and in a window of its own, in the language that the player chose.
namespace AnotherCopy {

/// For the copy that runs: shows its window in front of the others, as a later copy asks.
void BringForward();

/// For a later copy, which ends once this returns. Returns its exit status.
int GiveWay(const QString& folder);

} // namespace AnotherCopy
