/*
 * Runs the sign-in and the exchange of the player record as a chain of callbacks. OnFirstFrame
 * signs in, and ProcessAuthentication stores the identity and chooses between the first and the
 * normal login. Both logins go through GPGS_ReadData and GPGS_WriteData, which open the saved game
 * before they use it, and a chain that runs to its end finishes in SocialMediaSendData. The live
 * record is reached through GameControl::instance, which must exist by the time the sign-in
 * completes.
 */
#include "online/PulsaraPlayGames.h"

#include "engine/DrumManager.h"
#include "online/CloudMerge.h"
#include "online/PulsaraSocialMedia.h"
#include "platform/core/Log.h"
#include "platform/storage/Nrbf.h"
#include "state/GameControl.h"
#include "state/StaticData.h"

namespace {

GameServices& Account() {
    return Service<GameServices>::Get();
}

/// A completion that hands a result to `continuation` and lets a failure end the chain.
auto OnSuccess(auto continuation) {
    // The generic parameter lets one wrapper serve identities, lists, bytes and saved games.
    return [continuation](const auto& result) {
        if (result)
            continuation(*result);
    };
}

std::optional<PlayerDataV2> ReadCloudCopy(const QByteArray& bytes) {
    try {
        return Nrbf::Decode<PlayerDataV2>(bytes);
    } catch (const FormatError& error) {
        Log::Error(QStringLiteral("Cannot read the cloud copy: ") + error.what());
        return std::nullopt;
    }
}

/// Whether the surface looks and sounds the same with either as the current preset, and saves its edits
/// to the same key.
bool ShowsAlike(const PresetPtr& a, const PresetPtr& b) {
    // Two missing presets are alike; a missing one differs from any that exists.
    if (!a || !b)
        return a == b;
    // Compares the pieces behind the pointers, so separate objects with equal contents count as
    // the same. Their number and order must match too.
    const auto same = [](const PresetKitPtr& x, const PresetKitPtr& y) { return *x == *y; };
    return a->key == b->key && std::ranges::equal(a->Kits(), b->Kits(), same);
}

void LoadCurrentPreset() {
    if (const PresetPtr current = GameControl::instance->NowPreset())
        DrumManager::instance->LoadPreset(current->key);
    else
        DrumManager::instance->ClearDrumSet();
}

} // namespace

void PulsaraPlayGames::OnCreate() {
    SetTicking(false);
    // The first component keeps this place. Being a QPointer, it turns null when that object is
    // destroyed, and the next one created can then take over.
    if (!instance)
        instance = this;
}

void PulsaraPlayGames::OnFirstFrame() {
    Account().SignIn(this,
                     OnSuccess([this](const PlayerIdentity& player) { ProcessAuthentication(player); }));
}

void PulsaraPlayGames::ProcessAuthentication(const PlayerIdentity& player) {
    GameControl& control = *GameControl::instance;
    control.SetGPGS_UserDisplayName(player.displayName);
    control.SetGPGS_UserId(player.id);
    control.SetGPGS_UserImageUrl(player.imageUrl);
    // Saved at once, so that the identity is kept even if a later step ends the chain.
    control.SaveData();
    if (control.GPGS_FirstLogin())
        GPGS_FirstLogin();
    else
        GPGS_NormalLogin();
}

void PulsaraPlayGames::GPGS_FirstLogin() {
    // Serves two cases: the account lists no saved games at all, or it lists some but the read
    // finds no player record among them.
    const auto noData = [this] { GPGS_WriteData([this] { GPGS_FirstLogin_NoData(); }); };
    const auto listed = [this, noData](const std::vector<SavedGame>& games) {
        if (games.empty())
            noData();
        else
            GPGS_ReadData([this](const QByteArray& bytes) { GPGS_FirstLogin_HasData(bytes); }, noData);
    };
    Account().ListSavedGames(this, OnSuccess(listed));
}

void PulsaraPlayGames::GPGS_FirstLogin_HasData(const QByteArray& bytes) {
    std::optional<PlayerDataV2> cloud = ReadCloudCopy(bytes);
    // Returning here skips FinishFirstLogin, so the login does not count as done and no sync
    // starts.
    if (!cloud)
        return;
    // A copy without presets is not restored: the live record stays in place and the login still
    // finishes.
    if (!cloud->presets.empty()) {
        // This must come before the next line, because it needs the live presets that the
        // assignment replaces.
        cloud->presets = RestorePresets(GameControl::instance->Presets(), cloud->presets);
        GameControl::instance->playerData = std::move(*cloud);
        LoadCurrentPreset();
    }
    FinishFirstLogin();
}

void PulsaraPlayGames::FinishFirstLogin() {
    // Cleared before the save, so that later logins merge with the account's copy and do not
    // restore from it.
    GameControl::instance->SetGPGS_FirstLogin(false);
    GameControl::instance->SaveData();
    SocialMediaSendData();
}

void PulsaraPlayGames::GPGS_NormalLogin() {
    GPGS_ReadData([this](const QByteArray& bytes) { GPGS_NormalLogin_ReadData(bytes); },
                  [this] { GPGS_WriteData([this] { GPGS_NormalLogin_WriteData(); }); });
}

void PulsaraPlayGames::GPGS_NormalLogin_ReadData(const QByteArray& bytes) {
    const std::optional<PlayerDataV2> cloud = ReadCloudCopy(bytes);
    if (!cloud)
        return;
    GameControl& control = *GameControl::instance;
    const PresetPtr shown = control.NowPreset();
    // The surface is compared before `merged` is tested, because a merge that stopped midway may
    // already have changed presets.
    const bool merged = Log::Guard([&] { MergePresets(control.Presets(), cloud->presets); });
    // The next edit writes the surface's pieces back, which would undo the merge.
    if (!ShowsAlike(shown, control.NowPreset()))
        LoadCurrentPreset();
    // After an incomplete merge nothing is saved here, the account's copy is not overwritten and
    // no sync starts.
    if (!merged)
        return;
    control.SaveData();
    GPGS_WriteData([this] { GPGS_NormalLogin_WriteData(); });
}

void PulsaraPlayGames::SocialMediaSendData() {
    const GameControl& control = *GameControl::instance;
    control.socialMedia->API_UpsertUserPresets(control.GPGS_UserId(), control.GPGS_UserDisplayName(),
                                               control.GPGS_UserImageUrl());
}

void PulsaraPlayGames::GPGS_ReadData(const VoidDelegateByte& continuation, const VoidDelegate& noData) {
    // The delegates are captured by value, since the callbacks may run after this call has
    // returned and its reference parameters are gone.
    GPGS_OpenSavedGame(savedGameFilename, [this, continuation, noData](const SavedGame& game) {
        Account().Read(game, this, OnSuccess([continuation, noData](const QByteArray& bytes) {
                           // The account opens a saved game that it lacks as a new one without data.
                           if (!bytes.isEmpty()) {
                               continuation(bytes);
                           } else {
                               Log::Info("The account holds no copy of the player record: writing one");
                               noData();
                           }
                       }));
    });
}

void PulsaraPlayGames::GPGS_WriteData(const VoidDelegate& continuation) {
    // Taken by value, because the description and play time are changed before the commit.
    GPGS_OpenSavedGame(savedGameFilename, [this, continuation](SavedGame game) {
        game.description = "Saved at: " + StaticData::GetTime();
        // Each write adds a flat hour to the stored total, so 5 hours become 6.
        game.totalTimePlayed += std::chrono::hours(1);
        // The record is encoded only once the game is open, so edits made during the opening are
        // included.
        Account().Commit(game, Nrbf::Encode(GameControl::instance->playerData), this,
                         OnSuccess([continuation](const SavedGame&) { continuation(); }));
    });
}

void PulsaraPlayGames::GPGS_OpenSavedGame(const QString& name, const OnOpened& continuation) {
    Account().Open(name, this, OnSuccess(continuation));
}

void PulsaraPlayGames::DoDeleteSavedGame(const QString& name) {
    // Delete takes a SavedGame, so the name has to be opened first; if that fails, nothing is
    // deleted.
    GPGS_OpenSavedGame(name, [](const SavedGame& game) { Account().Delete(game); });
}
