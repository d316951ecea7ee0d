#pragma once

#include "online/PSM_Affiliate.h"
#include "online/PSM_Preset.h"
#include "online/PSM_Recording.h"
#include "online/SocialMediaData.h"
#include "platform/core/BuildSettings.h"

class StoredFile;

/// The client of the web service (docs/web-service.md), kept for the whole run in
/// `GameControl::socialMedia`. It owns the sync cache and uploads what changes in the library.
class PulsaraSocialMedia {
    const QString baseAddress = BuildSettings::Current().baseAddress;

public:
    SocialMediaData socialMediaData;
    PSM_Recording recording;
    PSM_Affiliate affiliate;
    PSM_Preset preset;

    const QString upsertUserPresetPath = baseAddress + "/user/v2";
    const QString getRecordingPath = baseAddress + "/recording";
    const QString getRecordingDownloadPath = baseAddress + "/recording_download";
    const QString getAffiliatePath = baseAddress + "/affiliate";
    const QString getAffiliateClickedPath = baseAddress + "/affiliate/click";
    const QString getPresetPath = baseAddress + "/preset";
    const QString updatePresetDownloadPath = baseAddress + "/preset_download";
    const QString removePresetTotalDownloadPath = baseAddress + "/preset_update/remove";
    const QString addPresetTotalDownloadPath = baseAddress + "/preset_update/add";
    const QString minPresetTotalDownloadPath = baseAddress + "/preset_update/min";

    /// Reads the sync cache. One that is missing is made, and a damaged one is set aside first.
    PulsaraSocialMedia();
    ~PulsaraSocialMedia();

    // The cache's slots: the user of the last sync, and how many syncs were begun.
    QString GPGS_UserId() const { return socialMediaData.optionString[0]; }
    void SetGPGS_UserId(const QString& value) { socialMediaData.optionString[0] = value; }
    QString GPGS_UserDisplayName() const { return socialMediaData.optionString[1]; }
    void SetGPGS_UserDisplayName(const QString& value) { socialMediaData.optionString[1] = value; }
    QString GPGS_UserImageUrl() const { return socialMediaData.optionString[2]; }
    void SetGPGS_UserImageUrl(const QString& value) { socialMediaData.optionString[2] = value; }
    int GPGS_LoginCounter() const { return socialMediaData.optionInt[0]; }
    void SetGPGS_LoginCounter(int value) { socialMediaData.optionInt[0] = value; }
    /// Stored files may hold this; the app gives it no meaning.
    QString JsonSentOnlineSong() const { return socialMediaData.optionString[3]; }
    void SetJsonSentOnlineSong(const QString& value) { socialMediaData.optionString[3] = value; }

    QString SocialMediaDataPath() const;
    /// Writes the sync cache on the pool thread. A failure is logged and leaves the old file whole.
    Background<bool> SaveData();

    /// The library sync: sends, in this user's name, what the mirror lacks. What the service does not
    /// accept stays out of the mirror, so the next sync sends it again.
    void API_UpsertUserPresets(const QString& userId, const QString& displayName, const QString& imageUrl);

private:
    /// Sends the library as it stands now, once `saving` has succeeded.
    Routine UploadChanges(Background<bool> saving);
    Routine SendJSONUpsertUserPresets(const QString& jsonData, LibraryChanges changes);

    std::unique_ptr<StoredFile> cacheFile;
};
