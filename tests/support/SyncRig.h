#pragma once

#include "online/PulsaraSocialMedia.h"
#include "support/Play.h"
#include "support/TestAccount.h"
#include "support/TestWebService.h"

/// A user with an account, the web service, and as many devices as the test names.
class SyncTest : public RigTest {
protected:
    static GameControl& Control() { return *GameControl::instance; }
    static DrumManager& Surface() { return *DrumManager::instance; }
    static const SocialMediaData& Cache() { return Control().socialMedia->socialMediaData; }
    /// The first stored preset of that name, or null.
    static PresetPtr Kit(const QString& name);

    /// Starts the app in that device's data folder, and returns once its requests have ended.
    void Start(const QString& device = "A");
    /// The same without waiting for them.
    void StartInAHurry(const QString& device = "A");
    void AwaitRequests();

    /// Makes a preset of one piece in the middle of the screen, which becomes the current one.
    void MakeKit(const QString& name, const QString& drumKitId);

    int SyncCount() const { return static_cast<int>(service.Requests("/user/v2").size()); }
    JsonUserV2 LastSync() const;
    /// The five lists of the last sync, one after the other.
    QString LastLists() const;
    static constexpr const char* nothing = "[][][][][]";

    TestAccount account;
    TestWebService service;
};
