// The profile calls of a player's record: the local account's or the reservation's profile reaching the state
// authority, the spawn requests of the player's runner and the lobby choices.

#include "data/tables/DataManager.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/hero/IAgent.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/DeckManager.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "session/players/LobbyChoiceCheck.h"
#include "session/players/Player.h"
#include "session/players/ReservedProfileCheck.h"
#include "session/players/RunnerShuffle.h"
#include "session/records/MatchRecordMaps.h"

#include "data/tables/HeroData.h"
#include "definition/common.pb.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>

namespace Vantrel::Engine
{

namespace
{

// Reads a whole number from the game configuration. A missing key gives 0, and so does text that
// does not start with a number or does not fit, because from_chars then leaves the value
// untouched. Trailing text is ignored: "12x" gives 12, while "x12" gives 0.
std::int32_t ConfigInt(const char* key)
{
    const std::string* text = Data::DataManager::Instance().GameConfigData().Find(key);
    std::int32_t value = 0;
    if (text != nullptr)
    {
        std::from_chars(text->data(), text->data() + text->size(), value);
    }
    return value;
}

// Without a colon, find returns npos and substr keeps the whole text: "abc:7" becomes "abc", and
// "abc" stays as it is.
std::string UidBeforeColon(const std::string& uid)
{
    return uid.substr(0, uid.find(':'));
}

// Brings the list to exactly HeroCapacity entries: a longer one is cut and a shorter one is filled
// up with default entries. Callers shuffle first, so the cut keeps whichever runners the shuffle
// put in front.
std::vector<PlayerHero> FirstSix(std::vector<PlayerHero> runners)
{
    runners.resize(Player::HeroCapacity);
    return runners;
}

} // namespace

// Collects the signed-in account's profile on this peer and sends it with RPC_UpdateHero. The
// runner list and the battle pass are also written to this record directly, before the call goes
// out.
void Player::PlayerUpdateLocal()
{
    Engine::UserData account;
    std::int32_t equippedSkin = 0;
    if (IUserDataManager* local = IUserDataManager::Instance())
    {
        account = local->UserData();
        equippedSkin = local->GetHeroEquippedSkin(account.SelectedHeroId());
    }
    // Stays empty when the data tables have no hero for the selected id; the profile is still
    // built and sent.
    std::string heroName;
    if (const Data::HeroData* hero = Data::DataManager::Instance().GetHero(account.SelectedHeroId()))
    {
        heroName = hero->FullName();
    }
    const SpawnPlayerArgs args = MatchRecordMaps::FromLocalAccount(account, equippedSkin, heroName);
    DeckArray deck;
    for (const DeckItem& item : account.EquippedDeckItems)
    {
        deck.push_back(item.ToNetworkStruct());
    }
    std::vector<PlayerHero> runners;
    for (const UserHero& hero : account.Heroes)
    {
        runners.push_back(PlayerHero{hero.HeroId, hero.Level, hero.SelectedSkinId});
    }
    // Shuffling has to come before the cut. Cutting first would only reorder the account's leading
    // heroes and leave the later ones out for good.
    RunnerShuffle::Shuffle(runners);
    const std::vector<PlayerHero> six = FirstSix(std::move(runners));
    PlayerHeroes.CopyFrom(six);
    HasBattlePass = args.HasBattlePass;
    // Reads HasBattlePass, so it must follow the assignment above.
    ApplyResetCount();
    Platform::Debug::Log("Trigger UpdateHero " + PlayerRef().ToString() + " " + args.PlayerName.ToString() +
                         " " + std::to_string(args.HeroID) + " " + std::to_string(args.HeroLevel));
    // The list sent is the one just stored here, so the receiver gets the same runners in the same
    // order instead of a second shuffle.
    RPC_UpdateHero(args, deck, six);
    UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::UpdatePlayer, nullptr);
}

// Adds no checks of its own; whether the moment and the profile are acceptable is decided in
// OnSpawnHeroCall.
void Player::SpawnAgent(const SpawnPlayerArgs& args, const DeckArray& deckItems,
                        const HeroArray& playerHeroes)
{
    RPC_SpawnHero(args, deckItems, playerHeroes);
}

// Picks the configuration key by the battle pass, so HasBattlePass must be up to date before the
// call. It overwrites the count, which means resets already spent come back whenever a profile is
// applied. A missing key gives 0, and the runner-switching resets then do nothing.
void Player::ApplyResetCount()
{
    RunnerSwitchingResetCount = ConfigInt(HasBattlePass.Get() ? BattlePassResetCountKey : ResetCountKey);
}

// Works out who really made a call. The claimed reference is only compared and never trusted: if
// player 3 sends a call that names player 5, a warning is logged and 3 is returned.
Player::PlayerRefType Player::SenderOf(const PlayerRefType& claimed, const RpcInfo& info,
                                       const char* call) const
{
    // The || binds tighter than the ?:, so a local call and a call without a source both count as
    // coming from the record's own player.
    const PlayerRefType sender = info.IsInvokeLocal || info.Source.IsNone() ? PlayerRef() : info.Source;
    if (claimed != sender)
    {
        Core::DebugPrint::LogWarning(call, "The call names " + claimed.ToString() + " but came from " +
                                               sender.ToString() + "; the sender's reference is used");
    }
    return sender;
}

// Finds the reserved entry for this record's uid, comparing it with the part of the entry's user
// id before the colon. The pointer leads into the orchestrator's own list, so it should be used at
// once and not kept. Null covers a missing service, a missing list, an empty uid and no match
// alike.
const commons::PlayerEntry* Player::Reservation() const
{
    IOrchestratorServiceClient* orchestrator = IOrchestratorServiceClient::Instance();
    const std::vector<commons::PlayerEntry>* entries =
        orchestrator != nullptr ? orchestrator->Players() : nullptr;
    const std::string uid = Uid();
    if (entries == nullptr || uid.empty())
    {
        return nullptr;
    }
    const auto found = std::find_if(entries->begin(), entries->end(),
                                    [&](const commons::PlayerEntry& entry)
                                    { return UidBeforeColon(entry.userid()) == uid; });
    return found != entries->end() ? &*found : nullptr;
}

void Player::OnPlayerInfoCall(const std::string& uid, const PlayerRefType& player, const RpcInfo& info)
{
    // Called for its warning alone; everything below works on this record and does not need the
    // reference.
    SenderOf(player, info, "RPC_PlayerInfo");
    // A reserved user id belongs to the first record of the session that reports it.
    if (Platform::Net::NetworkRunner* runner = Runner(); runner != nullptr && !uid.empty())
    {
        for (Platform::Net::NetworkObject* object : runner->SpawnedObjects())
        {
            const Player* record = object->GetComponent<Player>();
            // Leaving out this record lets the same player report its uid again without being
            // refused by its own earlier claim.
            if (record != nullptr && record != this && record->Uid() == uid)
            {
                Core::DebugPrint::LogError("RPC_PlayerInfo", "uid " + uid + " is already taken by " +
                                                                 record->PlayerRef().ToString() +
                                                                 "; refused for " + PlayerRef().ToString());
                return;
            }
        }
    }
    // Must be set before Reservation, which searches by the record's uid. It stays set when no
    // entry is found, and the rest of the profile is then left unchanged.
    UidProperty = uid;
    const commons::PlayerEntry* entry = Reservation();
    Platform::Debug::Log("RPC_PlayerInfo uid " + uid + ", playerEntry " +
                         (entry != nullptr ? "found" : "none") + " ");
    if (entry == nullptr)
    {
        return;
    }
    HasBattlePass = MatchRecordMaps::HasBattlePass(entry->battlepasstype());
    ApplyResetCount();
    const SpawnPlayerArgs args =
        MatchRecordMaps::FromReservedPlayer(*entry, uid, ReservedProfileCheck::FirstSkinOfHero);
    // Only the log depends on this test. The args were built with FirstSkinOfHero as the source of
    // a default skin and already hold the id that will be used.
    if (MatchRecordMaps::ParseDecimalId(entry->selectedhero().selectedskinid()) == 0)
    {
        Platform::Debug::LogWarning("RPC_PlayerInfo uid " + uid +
                                    " selected skin id = 0, set to default skin id " +
                                    std::to_string(args.SkinID));
    }
    const DeckArray deck = MatchRecordMaps::DeckFromReservedPlayer(*entry);
    std::vector<PlayerHero> runners;
    for (const commons::HeroEntry& hero : entry->ownedheroes())
    {
        runners.push_back(ReservedProfileCheck::RunnerOf(hero));
    }
    if (IAuthManager* auth = IAuthManager::Instance(); auth != nullptr && auth->HasSignedInUser())
    {
        if (IUserDataManager* local = IUserDataManager::Instance())
        {
            for (const UserHero& hero : local->UserData().Heroes)
            {
                runners.push_back(PlayerHero{hero.HeroId, hero.Level, hero.SelectedSkinId});
            }
        }
    }
    RunnerShuffle::Shuffle(runners);
    Platform::Debug::Log("RPC_PlayerInfo hero " + std::to_string(args.HeroID) + " with level " +
                         std::to_string(args.HeroLevel) + ", skin " + std::to_string(args.SkinID) +
                         ", name " + args.PlayerName.ToString() + " ");
    // Goes straight to UpdateHero without AcceptsClientProfile, since these values were taken from
    // the reservation and not from the client.
    UpdateHero(args, deck, FirstSix(std::move(runners)));
}

// The common write path for reserved profiles, client profiles and entries of the game manager's
// list. It checks nothing, so callers must have accepted the values before. The uid is replaced
// too, by the one in the args.
void Player::UpdateHero(const SpawnPlayerArgs& args, const DeckArray& deckItems,
                        const HeroArray& playerHeroes)
{
    UidProperty = args.Uid;
    Profile.HeroID = args.HeroID;
    Profile.HeroLevel = args.HeroLevel;
    Profile.SkinID = args.SkinID;
    PlayerNameProperty = args.PlayerName;
    Profile.Mmr = args.Mmr;
    Profile.Ranked = args.Ranked;
    Profile.MasteryLevel = args.MasteryLevel;
    Profile.MasteryExp = args.MasteryExp;
    HasBattlePass = args.HasBattlePass;
    ApplyResetCount();
    PlayerHeroes.CopyFrom(playerHeroes);
    Profile.DeckItems.CopyFrom(deckItems);
    // Caps what DeckManager receives: a deck two items over DeckCapacity loses its last two, a
    // shorter one is passed whole. The span only views deckItems and is valid no longer than that
    // array.
    const std::size_t count = std::min(deckItems.size(), DeckCapacity);
    DeckManager::Instance().AddPlayerDeckItems(
        PlayerRef().PlayerId(), std::span<const DeckItemNetworkStruct>(deckItems.data(), count));
}

// The values follow in a fixed order: uid, name, mmr, ranked, hero, skin, hero level, mastery
// level, mastery experience. The flag changes the log channel, not the text.
void Player::LogProfileCall(const char* prefix, const SpawnPlayerArgs& args, bool asError) const
{
    std::ostringstream line;
    line << prefix << " " << args.Uid.ToString() << " " << args.PlayerName.ToString() << " " << args.Mmr
         << " " << (args.Ranked ? "True" : "False") << " " << args.HeroID << " " << args.SkinID << " "
         << args.HeroLevel << " " << args.MasteryLevel << " " << args.MasteryExp;
    if (asError)
    {
        Platform::Debug::LogError(line.str());
    }
    else
    {
        Platform::Debug::Log(line.str());
    }
}

// Outside matchmaking a profile is accepted as sent. In matchmaking the record needs a reservation
// and the profile must pass ReservedProfileCheck against it. A refusal is a text, and an empty one
// means accepted.
bool Player::AcceptsClientProfile(const SpawnPlayerArgs& args, const DeckArray& deckItems) const
{
    if (!IsMatchmaking())
    {
        return true;
    }
    const commons::PlayerEntry* entry = Reservation();
    // A missing reservation becomes a refusal of its own, which also keeps the null entry from
    // being dereferenced in the other branch.
    const std::string refusal = entry == nullptr
                                    ? std::string("no reservation for uid \"" + Uid() + "\"")
                                    : ReservedProfileCheck::Refusal(*entry, Uid(), args, deckItems);
    if (refusal.empty())
    {
        return true;
    }
    Core::DebugPrint::LogError("Player", "Profile of " + PlayerRef().ToString() + " refused: " + refusal);
    return false;
}

void Player::OnUpdateHeroCall(const SpawnPlayerArgs& args, const DeckArray& deckItems,
                              const HeroArray& heroes)
{
    // Logged before the check, so refused profiles show up as well. A hero id of 0 raises the line
    // to an error but does not itself stop the update here.
    LogProfileCall("RPC_UpdateHero", args, args.HeroID == 0);
    if (AcceptsClientProfile(args, deckItems))
    {
        UpdateHero(args, deckItems, heroes);
    }
}

// Decides whether a new runner may be requested now, from the player's current runner, the scene
// and the game phase. It changes nothing, and each refusal is logged with its reason.
bool Player::ExpectsSpawnRequest() const
{
    // Only a valid, living agent blocks the request; a dead one does not, which lets a player come
    // back after dying.
    if (IAgent* agent = AgentManager::Get(PlayerRef());
        agent != nullptr && agent->IsValid() && !agent->IsDead())
    {
        Core::DebugPrint::LogWarning("Player", "Spawn request of " + PlayerRef().ToString() +
                                                   " refused: its runner is still in play");
        return false;
    }
    // The title and the lobby never take runners; a level scene does, also while it is still loading here.
    IGameSceneManager* scenes = IGameSceneManager::Instance();
    // Without a scene manager the scene counts as NONE, which is not among the refused ones, so
    // the request goes on to the phase check.
    const SceneType scene = scenes != nullptr ? scenes->SceneType() : SceneType::NONE;
    if (scene == SceneType::TITLE || scene == SceneType::LOBBY)
    {
        Core::DebugPrint::LogWarning("Player", "Spawn request of " + PlayerRef().ToString() +
                                                   " refused: the scene takes no runners");
        return false;
    }
    if (Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager())
    {
        const GamePhase phase = phases->CurrentPhase();
        if (phase == GamePhase::GameResult || phase == GamePhase::POTG)
        {
            Core::DebugPrint::LogWarning("Player", "Spawn request of " + PlayerRef().ToString() +
                                                       " refused: the match has ended");
            return false;
        }
    }
    return true;
}

// Takes hero and skin from the record, so the callers run UpdateHero first; in the other order the
// previous choice would be requested. No transform is passed, unlike the swap in
// OnSelectSwitchingRunnerCall.
void Player::RequestRunner()
{
    VTHeroSpawnEvent::Trigger(VTHeroSpawnEvent::E::Spawn, HeroID(), SkinID(), PlayerRef(), nullptr);
}

void Player::OnSpawnHeroCall(const SpawnPlayerArgs& args, const DeckArray& deckItems, const HeroArray& heroes)
{
    if (args.HeroID == 0)
    {
        LogProfileCall("RPC_HeroID", args, true);
    }
    // Both checks come before any write, so a refused request leaves the record as it was. The
    // profile is not examined at all when the moment is already wrong.
    if (!ExpectsSpawnRequest() || !AcceptsClientProfile(args, deckItems))
    {
        return;
    }
    UpdateHero(args, deckItems, heroes);
    RequestRunner();
}

// Spawns from the entry stored in the game manager's list instead of a profile sent along: the
// caller supplies only a uid, and hero, deck and runners come from what the game start stored.
void Player::OnRequestSpawnHeroCall(const std::string& uid, const PlayerRefType& player, const RpcInfo& info)
{
    const PlayerRefType sender = SenderOf(player, info, "RPC_RequestSpawnHero");
    GameManager* game = SessionGameManager();
    if (game == nullptr || !ExpectsSpawnRequest())
    {
        return;
    }
    if (IsMatchmaking() && uid != Uid())
    {
        Core::DebugPrint::LogError("RPC_RequestSpawnHero", "uid " + uid + " is not the record's " + Uid());
        return;
    }
    for (std::size_t i = 0; i < game->AllPlayerInfo.Count(); ++i)
    {
        const PlayerInfoNetworkStruct entry = game->AllPlayerInfo.ValueAt(i);
        // The uid must match, and the sender too if the entry names a player reference. An entry
        // bound to player 2 is skipped for sender 3, while one without a reference is matched by
        // uid alone.
        if (entry.Uid.ToString() != uid ||
            (!entry.HostModePlayerRef.IsNone() && entry.HostModePlayerRef != sender))
        {
            continue;
        }
        const SpawnPlayerArgs args = MatchRecordMaps::FromPlayerInfo(entry);
        DeckArray deck(entry.DeckItems.begin(), entry.DeckItems.end());
        HeroArray heroes(entry.PlayerHeroes.begin(), entry.PlayerHeroes.end());
        UpdateHero(args, deck, heroes);
        RequestRunner();
        // The first matching entry ends the search, so one call requests at most one runner. If
        // none matches, nothing is changed.
        return;
    }
}

void Player::OnLobbyHeroUpdateCall(std::int32_t heroId, std::int32_t skinId)
{
    IGameSceneManager* scenes = IGameSceneManager::Instance();
    // The check sees the scene along with the ids. An accepted choice replaces only hero and skin;
    // level, mastery and deck keep their values.
    const std::string refusal =
        LobbyChoiceCheck::Refusal(heroId, skinId, scenes != nullptr ? scenes->SceneType() : SceneType::NONE);
    if (!refusal.empty())
    {
        Core::DebugPrint::LogError("RPC_LobbyHeroUpdate",
                                   "Lobby choice of " + PlayerRef().ToString() + " refused: " + refusal);
        return;
    }
    Profile.HeroID = heroId;
    Profile.SkinID = skinId;
}

void Player::OnLobbyDeckUpdateCall(const std::optional<DeckArray>& deckItems)
{
    // A deck that is too long is refused whole, not shortened, and the old one stays. Exactly
    // DeckCapacity items still pass.
    if (!deckItems.has_value() || deckItems->size() > DeckCapacity)
    {
        Core::DebugPrint::LogError("RPC_LobbyDeckUpdate",
                                   "Failed to update deck... PlayerName : " + PlayerName());
        return;
    }
    IGameSceneManager* scenes = IGameSceneManager::Instance();
    if (const std::string refusal =
            LobbyChoiceCheck::SceneRefusal(scenes != nullptr ? scenes->SceneType() : SceneType::NONE);
        !refusal.empty())
    {
        Core::DebugPrint::LogError("RPC_LobbyDeckUpdate",
                                   "Lobby deck of " + PlayerRef().ToString() + " refused: " + refusal);
        return;
    }
    Profile.DeckItems.CopyFrom(*deckItems);
}

} // namespace Vantrel::Engine
