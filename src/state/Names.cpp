/*
 * Shortens names to the limit, counted in UTF-16 units.
 */
#include "state/Names.h"

namespace Names {

QString Cut(const QString& name) {
    if (name.size() <= mostCharacters)
        return name;
    // A pair astride the limit goes whole, leaving 99.
    const bool parts = name[mostCharacters - 1].isHighSurrogate() && name[mostCharacters].isLowSurrogate();
    return name.left(parts ? mostCharacters - 1 : mostCharacters);
}

} // namespace Names
