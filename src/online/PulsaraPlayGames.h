#pragma once

#include "platform/scene/Component.h"
#include "platform/services/GameServices.h"

/// Signs in once a run, reconciles the player record with its copy in the account, and then starts the
/// library sync. A step that fails ends the chain until the next start, and the user is not told.
///
///     first login, the account has a saved game:  read -> restore           -> sync
///     first login, it has none:                   write                     -> sync
///     every later login:                          read -> merge -> write    -> sync
///
/// A copy that is missing or holds no bytes counts as none, at any login: the live record is written
/// and the sync follows. A copy that holds bytes but cannot be read is never written over.
class PulsaraPlayGames : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<PulsaraPlayGames> instance;
    static constexpr const char* savedGameFilename = "PulsaraPlayerData";

    // No screen offers these.
    void DoDeleteSavedGame(const QString& name);
    void GPGS_Manual_WriteData() {}
    void GPGS_Manual_ReadData() {}

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    using OnOpened = std::function<void(const SavedGame&)>;

    void ProcessAuthentication(const PlayerIdentity& player);

    void GPGS_FirstLogin();
    void GPGS_FirstLogin_HasData(const QByteArray& bytes);
    void GPGS_FirstLogin_NoData() { FinishFirstLogin(); }
    void FinishFirstLogin();

    void GPGS_NormalLogin();
    void GPGS_NormalLogin_ReadData(const QByteArray& bytes);
    void GPGS_NormalLogin_WriteData() { SocialMediaSendData(); }

    void SocialMediaSendData();

    // Each of these calls its continuation only on success. The read calls `noData` in its place when
    // the account has no copy, or an empty one.
    void GPGS_ReadData(const VoidDelegateByte& continuation, const VoidDelegate& noData);
    void GPGS_WriteData(const VoidDelegate& continuation);
    void GPGS_OpenSavedGame(const QString& name, const OnOpened& continuation);
};
