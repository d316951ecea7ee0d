#pragma once

#include <QString>

/// What the build was configured with (cmake/Settings.cmake).
struct BuildSettings {
    struct AdUnits {
        QString banner;
        QString interstitial;
    };

    /// The app's page on a social network.
    struct SocialPage {
        /// What the network's own app knows the page by: a page number or an account name.
        QString account;
        /// Empty hides the page's button.
        QString webAddress;
    };

    bool isProduction;
    /// Of the web service, with no path and no trailing slash.
    QString baseAddress;
    AdUnits ownAdUnits;
    AdUnits testAdUnits;
    SocialPage facebook;
    SocialPage instagram;
    SocialPage twitter;

    /// Only tests change these, and before they start the app.
    static BuildSettings& Current();
};
