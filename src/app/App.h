#pragma once

#include "platform/Platform.h"

/// One run of Pulsara: the platform, the scene on it, and the wiring between the layers.
/// It stands still until a driver (platform/scene/Drivers.h) advances the main loop.
class App {
public:
    /// `beforeScene` runs when the platform stands and no component exists yet. Throws
    /// std::runtime_error when the scene cannot be loaded.
    explicit App(const Platform::Options& options = {}, const VoidDelegate& beforeScene = {});

private:
    Platform platform;
};
