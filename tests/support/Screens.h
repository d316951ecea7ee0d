#pragma once

#include "support/Rig.h"

/// A state of the interface that is worth a look. Registering it, in a file of tests/screens/, puts it
/// into the test of all languages (journeys/EveryLanguageTest.cpp) and into the screenshots:
///
///     const Screens::Registration screens{
///         {"menu", [](Rig&) { CanvasManager::instance->canvasPanel->ShowGameMenu(); }},
///         {"editor", [](Rig& rig) { rig.Back(); }},
///     };
struct Screen {
    /// Letters, digits and underscores. It names the test and the pictures.
    std::string name;
    /// Gets there from the play screen; the rig settles afterwards. It runs once for each language in
    /// the same run of the app, and in between the back key is pressed until the play screen is back.
    std::function<void(Rig&)> open;
    /// Runs once, on the play screen of the fresh app: for the presets and recordings to be shown.
    std::function<void(Rig&)> fill = {};
    /// Runs before the launch. What it returns, such as a web service, lives until the app has ended.
    std::function<std::shared_ptr<void>(Rig&)> beforeLaunch = {};
};

namespace Screens {

struct Registration {
    Registration(std::initializer_list<Screen> screens);
};

/// By name.
std::vector<Screen> All();

} // namespace Screens
