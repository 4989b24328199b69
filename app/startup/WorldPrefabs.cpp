/*
 * Turns the world's prefab addresses into the template pointers that a session's spawn code works
 * from. Register fills one WorldTemplates value: the three managers come from the session and
 * match registration helpers, the other five from lookups in the same table. The result only
 * points at templates it does not own, so it must not be used after they are gone.
 */
#include "app/startup/WorldPrefabs.h"

#include "hero/bots/Bot.h"
#include "modes/MatchPrefabs.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/net/PrefabTemplateLookup.h"
#include "session/game/SessionPrefabs.h"
#include "session/players/Player.h"
#include "session/spawn/VTHeroSpawner.h"

namespace Vantrel::Engine
{

void WorldPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    // The text is the lookup key, not something derived from the type: renaming a C++ class must
    // leave its string alone.
    registry.Register<Player>("Player");
    registry.Register<Bot>("Bot");
    registry.Register<VTHeroSpawner>("VTHeroSpawner");
}

WorldTemplates WorldPrefabs::Register(Platform::Net::NetworkPrefabTable& table,
                                      const std::filesystem::path& contentRoot)
{
    using Lookup = Platform::Net::PrefabTemplateLookup;
    WorldTemplates templates;
    templates.GameManager = &SessionPrefabs::RegisterGameManager(table, contentRoot);
    templates.GamePhaseManager = &MatchPrefabs::RegisterMatchManagers(table, contentRoot);
    templates.TeamManager = &SessionPrefabs::RegisterTeamManager(table, contentRoot);
    templates.ItemObjectSpawner = &Lookup::Template(table, ItemSpawnerAddress);
    templates.HeroSpawner = &Lookup::Template(table, HeroSpawnerAddress);
    templates.Player = &Lookup::Template(table, PlayerAddress);
    templates.Bot = &Lookup::Template(table, BotAddress);
    templates.EmojiSync = &Lookup::Template(table, EmojiSyncAddress);
    return templates;
}

} // namespace Vantrel::Engine
