#pragma once

#include <QString>

/// What the build was configured with (cmake/Settings.cmake).
struct BuildSettings {
    bool isProduction;

    /// Only tests change these, and before they start the app.
    static BuildSettings& Current();
};
