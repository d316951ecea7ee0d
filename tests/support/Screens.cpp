/*
 * Collects the screens that Registration objects add and hands out a copy sorted by name.
 */
#include "support/Screens.h"

namespace {

std::vector<Screen>& Registered() {
    // Created on first use, because registrations in other files may run before this file's
    // statics are initialised.
    static std::vector<Screen> screens;
    return screens;
}

} // namespace

Screens::Registration::Registration(std::initializer_list<Screen> screens) {
    Registered().insert(Registered().end(), screens);
}

std::vector<Screen> Screens::All() {
    std::vector<Screen> screens = Registered();
    std::sort(screens.begin(), screens.end(),
              [](const Screen& a, const Screen& b) { return a.name < b.name; });
    return screens;
}
