/*
 * Keeps an account as a folder of JSON files: one for the identity and one for each saved game.
 * The calls that take a completion run their work through Answer, which posts it to the main loop
 * and turns an exception into an empty result. Load and Store do the file work, and PathOf gives
 * both the path for a name. Posted work holds a plain pointer to the account, which must therefore
 * outlive it.
 */
#include "platform/services/LocalAccount.h"

#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"
#include "platform/storage/Files.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QUuid>

namespace {

constexpr QLatin1String savedGameSuffix(".savedgame");

QJsonObject ReadObject(const QString& path) {
    const QJsonDocument document = QJsonDocument::fromJson(Files::Read(path));
    // Text that cannot be parsed gives a null document, so a file cut short throws here and does
    // not pass for a game without data.
    if (!document.isObject())
        throw FileError("read", path, "it is damaged");
    return document.object();
}

void WriteObject(const QString& path, const QJsonObject& object) {
    // Creates the account's folder at the first write.
    QFileInfo(path).dir().mkpath(".");
    Files::Replace(path, QJsonDocument(object).toJson());
}

/// Does `work` in the next frame and hands on its result; what it throws is logged and is a failure.
template <typename T, typename Work>
void Answer(QObject* requester, GameServices::Completion<T> completion, Work work) {
    MainLoop::instance->Post(requester, [completion = std::move(completion), work = std::move(work)] {
        // Stays empty when `work` throws, as the assignment is then not reached.
        std::optional<T> result;
        Log::Guard([&] { result = work(); });
        completion(result);
    });
}

} // namespace

std::unique_ptr<GameServices> GameServices::MakeDefault() {
    // Beside the data folder, so that the account outlives it as a real one outlives a device.
    return std::make_unique<LocalAccount>(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Pulsara-account");
}

void LocalAccount::SignIn(QObject* requester, Completion<PlayerIdentity> completion) {
    // Without a folder the result is empty although nothing was thrown, so this failure leaves no
    // line in the log.
    Answer(requester, std::move(completion),
           [this] { return folder.isEmpty() ? std::nullopt : std::optional(Identity()); });
}

void LocalAccount::ListSavedGames(QObject* requester, Completion<std::vector<SavedGame>> completion) {
    Answer(requester, std::move(completion), [this] {
        std::vector<SavedGame> games;
        // Only the last suffix is cut off, so the game "a.b" in "a.b.savedgame" keeps its full
        // name. One damaged file makes Load throw, and the whole list fails instead of silently
        // lacking a game.
        for (const QFileInfo& file : QDir(folder).entryInfoList({'*' + QString(savedGameSuffix)}))
            games.push_back(Load(QUrl::fromPercentEncoding(file.completeBaseName().toUtf8())).game);
        return games;
    });
}

void LocalAccount::Open(const QString& name, QObject* requester, Completion<SavedGame> completion) {
    Answer(requester, std::move(completion), [this, name] { return Load(name).game; });
}

void LocalAccount::Read(const SavedGame& game, QObject* requester, Completion<QByteArray> completion) {
    Answer(requester, std::move(completion), [this, game] { return Load(game.name).data; });
}

void LocalAccount::Commit(const SavedGame& game, const QByteArray& data, QObject* requester,
                          Completion<SavedGame> completion) {
    // Game and data are captured as copies, so what the caller changes after the call is not
    // stored.
    Answer(requester, std::move(completion), [this, game, data] {
        Store({game, data});
        return game;
    });
}

void LocalAccount::Delete(const SavedGame& game) {
    // Acts at once, not in a later frame. A file that does not exist is no error.
    QFile::remove(PathOf(game.name));
}

LocalAccount::Stored LocalAccount::Load(const QString& name) const {
    // An unknown name gives a game with no data and no played time. Nothing is written until
    // Store.
    if (!QFile::exists(PathOf(name)))
        return {{name}};
    const QJsonObject file = ReadObject(PathOf(name));
    // Strictly, since a lenient decoding skips what it cannot read, and a damaged copy would then
    // seem to be another one, which could be written over.
    const QJsonValue data = file["data"];
    const auto decoded =
        QByteArray::fromBase64Encoding(data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // An absent "data" counts as empty data, while a value of another type, such as a number,
    // counts as damage.
    if (!(data.isString() || data.isUndefined()) || !decoded)
        throw FileError("read", PathOf(name), "its data is damaged");
    return {{name, file["description"].toString(), std::chrono::seconds(file["secondsPlayed"].toInt())},
            *decoded};
}

void LocalAccount::Store(const Stored& stored) const {
    // JSON strings hold text, so the bytes are stored as Base64: "abc" becomes "YWJj".
    WriteObject(PathOf(stored.game.name), {{"description", stored.game.description},
                                           {"secondsPlayed", qint64{stored.game.totalTimePlayed.count()}},
                                           {"data", QString::fromLatin1(stored.data.toBase64())}});
}

PlayerIdentity LocalAccount::Identity() const {
    const QString path = folder + "/account.json";
    // The id is drawn only while the file is missing and is read back from then on, so
    // installations that share the folder see the same player.
    if (!QFile::exists(path)) {
        WriteObject(path, {{"id", QUuid::createUuid().toString(QUuid::Id128)},
                           {"displayName", "Drummer"},
                           {"imageUrl", ""}});
    }
    const QJsonObject account = ReadObject(path);
    return {account["id"].toString(), account["displayName"].toString(), account["imageUrl"].toString()};
}

QString LocalAccount::PathOf(const QString& name) const {
    // The encoding turns any name into one file name: "Level 1/2" becomes
    // "Level%201%2F2.savedgame", where a bare slash would name a subfolder. ListSavedGames decodes
    // it, so the two must change together.
    return folder + '/' + QUrl::toPercentEncoding(name) + savedGameSuffix;
}
