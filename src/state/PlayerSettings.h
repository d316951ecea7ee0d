#pragma once

#include "state/PlayerDataV2.h"

/// `Name()` and `SetName()` over one option slot.
#define OPTION_SLOT(Type, Name, slot)                                                                        \
    Type Name() const {                                                                                      \
        return playerData.slot;                                                                              \
    }                                                                                                        \
    void Set##Name(Type const& value) {                                                                      \
        playerData.slot = value;                                                                             \
    }

/// A flag that is stored negated, so that it is true in a fresh record.
#define INVERTED_OPTION_SLOT(Name, slot)                                                                     \
    bool Name() const {                                                                                      \
        return !playerData.slot;                                                                             \
    }                                                                                                        \
    void Set##Name(bool value) {                                                                             \
        playerData.slot = !value;                                                                            \
    }

/// A number that reads as `initial` while its slot holds 0.
#define DEFAULTED_OPTION_SLOT(Name, slot, initial)                                                           \
    int Name() const {                                                                                       \
        return playerData.slot != 0 ? playerData.slot : (initial);                                           \
    }                                                                                                        \
    void Set##Name(int value) {                                                                              \
        playerData.slot = value;                                                                             \
    }

/// Every setting, as a view of the player record. A setter only writes its slot: whoever wants the
/// change to last calls GameControl::SaveData. Stored files rely on the slot numbers.
class PlayerSettings {
public:
    PlayerDataV2 playerData;

    OPTION_SLOT(QString, PlayerId, optionString[0])
    /// By the minutes clock.
    OPTION_SLOT(int, InstalledTime, optionInt[5])

    INVERTED_OPTION_SLOT(IsTutorialShowOnStart, optionBool[13])
    /// The interface follows the system's language, and not `NowLanguage`.
    INVERTED_OPTION_SLOT(IsDefaultLanguage, optionBool[14])
    OPTION_SLOT(int, NowLanguage, optionInt[11])
    /// True shows a stick on each hit.
    OPTION_SLOT(bool, StickEffect, optionBool[25])
    /// True switches the ring on each hit OFF.
    OPTION_SLOT(bool, TouchEffect, optionBool[26])

    DEFAULTED_OPTION_SLOT(MetronomeTempo, optionInt[16], 120)
    DEFAULTED_OPTION_SLOT(MetronomeBeat, optionInt[17], 4)
    /// 0 loud, 1 medium, 2 soft.
    OPTION_SLOT(int, MetronomeVolume, optionInt[18])

    /// The user chose to rate the app.
    OPTION_SLOT(bool, PanelRateAnswered, optionBool[24])
    /// The store's own review flow has run to its end.
    OPTION_SLOT(bool, HasRateDozavuVuzirerod, optionBool[29])
    OPTION_SLOT(int, PlayScreenReturnCount, optionInt[13])
    /// How often the rate prompt was due.
    OPTION_SLOT(int, PanelRateCounter, optionInt[14])

    INVERTED_OPTION_SLOT(GPGS_FirstLogin, optionBool[28])
    OPTION_SLOT(QString, GPGS_UserDisplayName, optionString[10])
    OPTION_SLOT(QString, GPGS_UserId, optionString[11])
    OPTION_SLOT(QString, GPGS_UserImageUrl, optionString[12])

    /// Set one after the other by starts that lie at least a day apart.
    OPTION_SLOT(bool, OpenDay1, optionBool[0])
    OPTION_SLOT(bool, OpenDay2, optionBool[1])
    OPTION_SLOT(bool, OpenDay3, optionBool[2])
    /// The minutes clock of the start that last set one of those.
    OPTION_SLOT(int, LastOpenTime, optionInt[9])
    OPTION_SLOT(int, AppOpenCount, optionInt[7])
    OPTION_SLOT(int, RateReviewAppOpenCounter, optionInt[8])

    // Stored files may hold these; the app gives them no meaning.
    OPTION_SLOT(int, RateReviewStatus, optionInt[6])
    OPTION_SLOT(bool, HasLoadMp3Data, optionBool[27])
    OPTION_SLOT(int, Mp3Volume, optionInt[15])
    OPTION_SLOT(float, Mp3Duration, optionFloat[0])
    OPTION_SLOT(QString, Mp3Performer, optionString[3])
    OPTION_SLOT(QString, Mp3Album, optionString[4])
    OPTION_SLOT(QString, Mp3Title, optionString[5])
    OPTION_SLOT(QString, Mp3Genre, optionString[6])
    OPTION_SLOT(QString, Mp3Path, optionString[7])

    /// Counts one start of the app.
    void AppOpenCounter();
    /// Starts the open days and `RateReviewAppOpenCounter` afresh.
    void ClearAppOpenCounter();
};

#undef OPTION_SLOT
#undef INVERTED_OPTION_SLOT
#undef DEFAULTED_OPTION_SLOT
