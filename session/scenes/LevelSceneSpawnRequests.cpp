/*
 * Turns session players into spawn calls by three routes. SpawnLocalAgent and RequestSpawnAgent
 * both begin with WaitForLocalPlayer, which writes its answer into a pointer in the calling
 * routine, where null means that nothing is sent. The first then sends a profile that LocalProfile
 * builds from the account, the second just the uid and the player ref. SpawnBots waits for nobody
 * and walks the active players once.
 */
#include "session/scenes/LevelSceneSpawnRequests.h"

#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "framework/tools/CommandLineUtils.h"
#include "hero/bots/Bot.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserData.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/scenes/LevelScenePreload.h"

#include <algorithm>

namespace Vantrel::Engine
{
namespace
{
IPlayer* LocalPlayer()
{
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    return players != nullptr ? players->Local() : nullptr;
}

// A dedicated server: the game manager's session runner is not a player.
bool IsDedicatedServer()
{
    // Answers false while there is no game manager or no runner. WaitForLocalPlayer asks once, at
    // its start, so such a peer goes on to wait for a player.
    const GameManager* manager = GameManager::Instance();
    const Platform::Net::NetworkRunner* runner = manager != nullptr ? manager->Runner() : nullptr;
    return runner != nullptr && !runner->IsPlayer();
}
} // namespace

LevelSceneSpawnRequests::Profile LevelSceneSpawnRequests::LocalProfile(const UserData& account,
                                                                       std::int32_t equippedSkin,
                                                                       std::int32_t currentHeroId, float mmr,
                                                                       bool ranked)
{
    Profile profile;
    // These values are sent when the account does not own `currentHeroId`: level 1, mastery level
    // 1, no mastery experience.
    std::int32_t level = 1;
    std::int32_t masteryLevel = 1;
    float masteryExp = 0.0f;
    const auto owned = std::find_if(account.Heroes.begin(), account.Heroes.end(),
                                    [&](const UserHero& hero) { return hero.HeroId == currentHeroId; });
    if (owned != account.Heroes.end())
    {
        level = owned->Level;
        masteryLevel = owned->MasteryLevel;
        masteryExp = owned->MasteryExp;
    }
    for (const DeckItem& item : account.EquippedDeckItems)
    {
        profile.DeckItems.push_back(item.ToNetworkStruct());
    }
    // The account's order decides who is sent: with 8 heroes owned, indexes 0 to 5 go out and the
    // last two do not; with 2 owned, the loop ends after both.
    for (std::size_t i = 0; i < account.Heroes.size() && i < kSentHeroes; ++i)
    {
        const UserHero& hero = account.Heroes[i];
        profile.PlayerHeroes.push_back(PlayerHero{hero.HeroId, hero.Level, hero.SelectedSkinId});
    }
    SpawnPlayerArgs& args = profile.Args;
    args.PlayerName = account.Nickname();
    args.Mmr = mmr;
    args.Ranked = ranked;
    args.HeroID = account.SelectedHeroId();
    args.HeroLevel = level;
    args.SkinID = equippedSkin;
    args.MasteryLevel = masteryLevel;
    args.MasteryExp = masteryExp;
    args.HasBattlePass = false;
    return profile;
}

Platform::Routine LevelSceneSpawnRequests::WaitForLocalPlayer(Player*& player)
{
    // Cleared first, so that each early exit below leaves the caller with null, whatever the
    // pointer held before.
    player = nullptr;
    if (IsDedicatedServer())
    {
        co_return;
    }
    const float start = Platform::Time::GetTime();
    IPlayer* local = LocalPlayer();
    while (local == nullptr || !local->IsValid())
    {
        // The clock is read only outside headless mode, so a headless peer keeps waiting. With a
        // start at 10 s, the abort comes on the first pass after 70 s.
        if (!Core::CommandLineUtils::IsHeadlessMode() &&
            Platform::Time::GetTime() > start + kLocalPlayerWaitSeconds)
        {
            Platform::Routine toLobby = LevelScenePreload::Abort("The local player never arrived; aborting");
            co_yield std::move(toLobby);
            co_return;
        }
        co_yield nullptr;
        // Looked up again after each yield, because the player may appear, or be replaced by
        // another object, between two passes.
        local = LocalPlayer();
    }
    // A player can be valid and still have no player ref; it then counts as no player, and nothing
    // is requested.
    if (local->PlayerRef().IsNone())
    {
        co_return;
    }
    // A local player of another type than Player gives null here, which callers treat like the
    // exits above.
    player = dynamic_cast<Player*>(local);
}

Platform::Routine LevelSceneSpawnRequests::SpawnLocalAgent()
{
    Player* player = nullptr;
    // The nested routine writes to `player` by reference; this routine's frame holds the variable
    // and stays alive while suspended.
    co_yield WaitForLocalPlayer(player);
    if (player == nullptr)
    {
        co_return;
    }
    UserData account;
    std::int32_t skin = 0;
    // Without a user data manager the request still goes out, with a default-made account and skin
    // 0.
    if (const IUserDataManager* users = IUserDataManager::Instance())
    {
        account = users->UserData();
        skin = users->GetHeroEquippedSkin(account.SelectedHeroId());
    }
    const Profile profile = LocalProfile(account, skin, player->HeroID(), player->Mmr(), player->Ranked());
    player->SpawnAgent(profile.Args, profile.DeckItems, profile.PlayerHeroes);
}

Platform::Routine LevelSceneSpawnRequests::RequestSpawnAgent()
{
    Player* player = nullptr;
    co_yield WaitForLocalPlayer(player);
    if (player == nullptr)
    {
        co_return;
    }
    const IAuthManager* auth = IAuthManager::Instance();
    // A missing auth manager does not stop the request; the uid is then an empty string.
    player->RPC_RequestSpawnHero(auth != nullptr ? auth->Uid() : std::string(), player->PlayerRef());
}

Platform::Routine LevelSceneSpawnRequests::SpawnBots()
{
    const GameManager* manager = GameManager::Instance();
    const Platform::Net::NetworkRunner* runner = manager != nullptr ? manager->Runner() : nullptr;
    // With a game manager, only a peer whose runner is a server goes on; a manager without a
    // runner stops here too. With no manager at all the walk below still runs.
    if (manager != nullptr && (runner == nullptr || !runner->IsServer()))
    {
        co_return;
    }
    for (IPlayer* participant : PlayerManager::ActivePlayers())
    {
        if (participant == nullptr || !participant->IsBot())
        {
            continue;
        }
        Platform::Debug::Log("Spawn Bot | " + participant->PlayerRef().ToString() + " | " +
                             participant->PlayerName() + " | " + std::to_string(participant->HeroID()) +
                             " | " + std::to_string(participant->HeroLevel()));
        // The log line comes before this cast, so a participant that reports itself as a bot but
        // is no Bot object is logged and not spawned.
        if (auto* bot = dynamic_cast<Bot*>(participant))
        {
            bot->SpawnAgent();
        }
    }
    co_return;
}

} // namespace Vantrel::Engine
