#pragma once

#include "online/WebRecords.h"
#include "platform/scene/Delegates.h"
#include "platform/scene/Routine.h"

/// The web service's shared presets, reached as `GameControl::instance->socialMedia->preset`.
/// Completions run in a later frame, and only on success.
class PSM_Preset {
public:
    /// Fetches a page, counted from 1, for ReadPresetPage. The caller starts the
    /// routine, and the request ends with it. `onFailed` runs in place of `onFinished`.
    Routine GetServerData(const QString& xSearch, int xPage, VoidDelegateString onFinished,
                          VoidDelegate onFailed = {}) const;

    // These outlive their caller, so a completion must check that what it touches still exists.

    /// Reports that the user loaded this online preset.
    void API_Download(int id) const;
    /// Maintenance of a preset's download count.
    void API_AddTotalDownload(int id, const VoidDelegate& onFinished) const;
    void API_MinTotalDownload(int id, const VoidDelegate& onFinished) const;
    void API_RemoveTotalDownload(int id, const VoidDelegate& onFinished) const;

    // For the library sync.

    /// Adds to `entries` the presets that are neither factory presets nor in the mirror. They are taken as
    /// they are at this call, though the routine may need many frames to pack them.
    Routine GetNewData(std::vector<JsonPresetV2>& entries) const;
    /// The keys of the deleted presets that were not reported yet.
    std::vector<QString> GetDeletedId() const;

    const std::vector<JsonPresetV2>& ServerData() const;
    const std::vector<QString>& ServerDeletedData() const;
    const PresetList& LocalData() const;

private:
    static Routine PostDownload(const QString& json);
    static Routine PostAddTotalDownload(const QString& json, const VoidDelegate& onFinished);
    static Routine PostMinTotalDownload(const QString& json, const VoidDelegate& onFinished);
    static Routine PostRemoveTotalDownload(const QString& json, const VoidDelegate& onFinished);

    static QString PresetPath();
    static QString DownloadPath();
    static QString AddTotalDownloadPath();
    static QString MinTotalDownloadPath();
    static QString RemoveTotalDownloadPath();
};

/// The factory presets of both layouts.
PresetList AllFactoryPresets();
