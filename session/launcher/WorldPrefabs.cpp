/*
 * Fills the set of templates the world spawn works from, taking some from the session and match
 * prefab registrations and the others by address from the networked prefab table. The component
 * classes that prefab descriptions name are registered separately, by the strings given here.
 */
#include "session/launcher/WorldPrefabs.h"

#include "hero/bots/Bot.h"
#include "modes/MatchPrefabs.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "session/game/SessionPrefabs.h"
#include "session/players/Player.h"
#include "session/spawn/VTHeroSpawner.h"

#include <stdexcept>
#include <string>

namespace Vantrel::Engine
{

namespace
{

Platform::Net::NetworkObject& TemplateAt(Platform::Net::NetworkPrefabTable& table, const char* address)
{
    Platform::Net::NetworkPrefabId id;
    // The address is registered when it is unknown, and also when it has an id but no template
    // behind it yet.
    if (!table.TryGetId(address, id) || table.TryGetTemplate(id) == nullptr)
    {
        id = table.RegisterAddress(address);
    }
    Platform::Net::NetworkObject* templateObject = table.TryGetTemplate(id);
    // Registering can still leave the id without a template, so a missing prefab stops here by its
    // address instead of becoming a null reference.
    if (templateObject == nullptr)
    {
        throw std::runtime_error(std::string("no networked prefab at ") + address);
    }
    return *templateObject;
}

} // namespace

void WorldPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<Player>("Player");
    registry.Register<Bot>("Bot");
    registry.Register<VTHeroSpawner>("VTHeroSpawner");
}

WorldTemplates WorldPrefabs::Register(Platform::Net::NetworkPrefabTable& table,
                                      const std::filesystem::path& contentRoot)
{
    // The struct holds bare pointers, so the template objects must outlive it. EmojiSync is not
    // set here and stays null.
    WorldTemplates templates;
    templates.GameManager = &SessionPrefabs::RegisterGameManager(table, contentRoot);
    templates.GamePhaseManager = &MatchPrefabs::RegisterMatchManagers(table, contentRoot);
    templates.TeamManager = &SessionPrefabs::RegisterTeamManager(table, contentRoot);
    templates.ItemObjectSpawner = &TemplateAt(table, ItemSpawnerAddress);
    templates.HeroSpawner = &TemplateAt(table, HeroSpawnerAddress);
    templates.Player = &TemplateAt(table, PlayerAddress);
    templates.Bot = &TemplateAt(table, BotAddress);
    return templates;
}

} // namespace Vantrel::Engine
