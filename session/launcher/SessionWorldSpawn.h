#pragma once

#include "match/core/modes/bots/BotData.h"
#include "platform/async/Task.h"
#include "platform/engine/Ref.h"
#include "session/launcher/BotFill.h"
#include "session/launcher/IWorldSpawn.h"
#include "session/launcher/WorldTemplates.h"
#include "session/players/ISingleGameBots.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

class Bot;
class BotDataGenerator;
class GameManager;

// The game launcher's world spawn on the state authority. Once per session it spawns the game manager, the
// phase manager, the team manager, the item object spawner and the hero spawner, in that order, under the
// launcher's object. On a host it writes its room into the game manager; on a dedicated server, once the
// reservation has named the map, it registers the reserved players and the bots in the game manager and
// spawns the bots' records. Each joining connection gets its `Player` record and its own team; a fifth
// agent is refused. A leaver's agent and `Player` record are despawned; `Bot` records stay. It also adds the
// bots of a host's single-player game.
class SessionWorldSpawn final : public IWorldSpawn,
                                public ISingleGameBots,
                                public std::enable_shared_from_this<SessionWorldSpawn>
{
public:
    using NetworkRunner = Platform::Net::NetworkRunner;
    using PlayerRef = Platform::Net::PlayerRef;
    // The first skin of a hero (0 when it has none).
    using FirstSkinOfHero = std::function<std::int32_t(std::int32_t heroId)>;

    SessionWorldSpawn();

    void SetTemplates(const WorldTemplates& templates) { _templates = templates; }
    const WorldTemplates& Templates() const { return _templates; }
    // The bot generator of the dedicated server's bot fill (not owned; none: the process's one).
    void SetBotGenerator(BotDataGenerator* generator) { _generator = generator; }

    // ---- IWorldSpawn
    void OnSpawnWorld(NetworkRunner& runner, const NetworkRoomInfo& room) override;
    void OnSpawnPlayer(NetworkRunner& runner, PlayerRef player, bool isMatchmaking) override;
    void OnDespawnPlayer(NetworkRunner& runner, PlayerRef player) override;

    // ---- ISingleGameBots: bots of tier Amateur3 about level 1, registered and spawned in the given order
    void AddSingleGameBots(NetworkRunner& runner, GameManager& gameManager,
                           const std::vector<std::int32_t>& botPlayerIds) override;

    // Spawns the world managers in order; ends once the hero spawner is spawned, or when the session ends
    // before the game manager is live.
    Platform::Task<void> SpawnWorld(Platform::Ref<NetworkRunner> runner, NetworkRoomInfo room);

    // The dedicated server's registrations in the game manager (the world spawn runs them itself).
    int RegisterPlayers(GameManager& gm) const;
    std::vector<BotData> RegisterBots(GameManager& gm) const;

    // State authority: the bot's participant entry (replacing an entry of the same user id, else under the
    // next key) and its place among the loaded players. False, registering nothing, when the participant
    // list is full.
    static bool RegisterBot(GameManager& gm, const BotData& bot);
    // State authority: the bot's networked record under the launcher, the runner's player object of the
    // bot's player reference, in a team of its own. Null without a bot template or when the spawn fails.
    Bot* SpawnBot(NetworkRunner& runner, const BotData& bot) const;

private:
    // Parents the object under the launcher's object, so that it lasts as long as the session.
    static void UnderLauncher(Platform::Net::NetworkObject& object);
    void SpawnManager(NetworkRunner& runner, Platform::Net::NetworkObject* source, const char* name) const;
    void InitGameManager(NetworkRunner& runner, Platform::Net::NetworkObject& object,
                         const NetworkRoomInfo& room);
    Platform::Task<void> AfterSpawned(Platform::Ref<NetworkRunner> runner, Platform::Ref<GameManager> gm,
                                      NetworkRoomInfo room);
    void RegisterReservedMatch(NetworkRunner& runner, GameManager& gm);
    BotDataGenerator& Generator() const;

    WorldTemplates _templates;
    BotDataGenerator* _generator = nullptr;
    FirstSkinOfHero _firstSkinOfHero;
    // Connections turned away at their join (by runner and raw reference) until they are reported gone.
    std::set<std::pair<const NetworkRunner*, std::int32_t>> _refused;
};

} // namespace Vantrel::Engine
