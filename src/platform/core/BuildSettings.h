#pragma once

#include <QString>

/// What the build was configured with (cmake/Settings.cmake).
struct BuildSettings {
    struct AdUnits {
        QString banner;
        QString interstitial;
    };

    bool isProduction;
    /// Of the web service, with no path and no trailing slash.
    QString baseAddress;
    AdUnits ownAdUnits;
    AdUnits testAdUnits;

    /// Only tests change these, and before they start the app.
    static BuildSettings& Current();
};
