#pragma once

#include "platform/services/Service.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

struct PlayerIdentity {
    QString id;
    QString displayName;
    QString imageUrl;
};

/// What an account knows of a saved game, apart from its data.
struct SavedGame {
    QString name;
    QString description = {};
    std::chrono::seconds totalTimePlayed = {};
};

/// The user's account and the saved games in it. Answers come from the account itself, never from a
/// cache on the device, and of two conflicting versions the account keeps the one it had.
class GameServices {
public:
    /// Runs on the main thread in a later frame, unless the requester is gone. Empty means failure.
    template <typename T>
    using Completion = std::function<void(const std::optional<T>&)>;

    static std::unique_ptr<GameServices> MakeDefault();
    virtual ~GameServices() = default;

    /// Never asks the user anything.
    virtual void SignIn(QObject* requester, Completion<PlayerIdentity> completion) = 0;
    virtual void ListSavedGames(QObject* requester, Completion<std::vector<SavedGame>> completion) = 0;
    /// A name that the account lacks opens a new saved game without data.
    virtual void Open(const QString& name, QObject* requester, Completion<SavedGame> completion) = 0;
    virtual void Read(const SavedGame& game, QObject* requester, Completion<QByteArray> completion) = 0;
    /// Stores `data`, with the description and the played time that `game` now holds.
    virtual void Commit(const SavedGame& game, const QByteArray& data, QObject* requester,
                        Completion<SavedGame> completion) = 0;
    virtual void Delete(const SavedGame& game) = 0;
};
