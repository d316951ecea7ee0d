#pragma once

#include <QString>

/// Prepares a name that a user typed, here or on another device, for the screen. `NameLabel` passes every
/// name that it shows through here. Stored names are never changed.
namespace UnicodeReplacer {

/// Swaps a fixed set of characters for plain ones, leaves out the controls and format characters (those of
/// writing direction among them; a line break or a tab stands as a space), all but the first two marks
/// of a kind on one letter and all but its first enclosing mark, and cuts what begins beyond `limit`
/// UTF-16 units of the input, marking the cut with " --". Half a surrogate pair passes as it is.
QString Replace(const QString& input, qsizetype limit);
/// The same without a cut.
QString Replace(const QString& input);

} // namespace UnicodeReplacer
