/*
 * Lets a test choose one kind of account call to fail. Each overridden call first asks Fails,
 * which compares it with `failing` and posts an empty result on a match; otherwise the call goes
 * on to LocalAccount.
 */
#pragma once

#include "platform/scene/MainLoop.h"
#include "platform/services/LocalAccount.h"

#include <QTemporaryDir>

/// The account that launches sign in to for as long as this lives, in a temporary folder.
class TestAccount : private QTemporaryDir, public LocalAccount {
public:
    // No override passes `none`, so with that default nothing fails.
    enum class Operation { none, list, open, read, commit };

    /// What fails, and has no effect.
    Operation failing = Operation::none;

    // The folder is the first base class, so it exists before LocalAccount takes its path and is
    // removed after LocalAccount is gone.
    TestAccount() : LocalAccount(path()) {}

    void ListSavedGames(QObject* requester, Completion<std::vector<SavedGame>> completion) override {
        if (!Fails(Operation::list, requester, completion))
            LocalAccount::ListSavedGames(requester, completion);
    }
    void Open(const QString& name, QObject* requester, Completion<SavedGame> completion) override {
        if (!Fails(Operation::open, requester, completion))
            LocalAccount::Open(name, requester, completion);
    }
    void Read(const SavedGame& game, QObject* requester, Completion<QByteArray> completion) override {
        if (!Fails(Operation::read, requester, completion))
            LocalAccount::Read(game, requester, completion);
    }
    void Commit(const SavedGame& game, const QByteArray& data, QObject* requester,
                Completion<SavedGame> completion) override {
        if (!Fails(Operation::commit, requester, completion))
            LocalAccount::Commit(game, data, requester, completion);
    }

private:
    template <typename T>
    bool Fails(Operation operation, QObject* requester, const Completion<T>& completion) const {
        // The lambda copies the completion, because the reference need not outlive this call.
        if (operation == failing)
            MainLoop::instance->Post(requester, [completion] { completion(std::nullopt); });
        return operation == failing;
    }

    // As a member it is built after both bases and destroyed before them, so the override ends
    // while the account is still whole.
    Service<GameServices>::Override signedIn{*this};
};
