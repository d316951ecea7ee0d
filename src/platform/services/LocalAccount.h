#pragma once

#include "platform/services/GameServices.h"

/// The game services of a desktop: an account that is a folder. The first sign-in makes it up, and
/// every installation that is given the same folder is a device of the same user.
class LocalAccount : public GameServices {
public:
    /// Without a folder there is no account, and the sign-in fails.
    explicit LocalAccount(QString folder = {}) : folder(std::move(folder)) {}

    void SignIn(QObject* requester, Completion<PlayerIdentity> completion) override;
    void ListSavedGames(QObject* requester, Completion<std::vector<SavedGame>> completion) override;
    void Open(const QString& name, QObject* requester, Completion<SavedGame> completion) override;
    void Read(const SavedGame& game, QObject* requester, Completion<QByteArray> completion) override;
    void Commit(const SavedGame& game, const QByteArray& data, QObject* requester,
                Completion<SavedGame> completion) override;
    void Delete(const SavedGame& game) override;

    struct Stored {
        SavedGame game;
        QByteArray data = {};
    };

    /// The same saved games, at once. Both throw FileError.
    Stored Load(const QString& name) const;
    void Store(const Stored& stored) const;
    /// The file that holds the saved game of that name.
    QString PathOf(const QString& name) const;

private:
    PlayerIdentity Identity() const;

    QString folder;
};
