/*
 * Checks that the templates used to spawn a session's world come from the shipped prefabs and
 * carry the right components. The fixture loads the shipped folder, then the test registers the
 * world templates in its own table, inspects the returned set, looks addresses up in the table and
 * registers again. Loading has to precede registration, because the templates are made from the
 * loaded prefabs.
 */
#include "app/startup/StartupPrefabs.h"
#include "app/startup/WorldPrefabs.h"
#include "hero/bots/Bot.h"
#include "modes/phases/GamePhaseManager.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "session/game/GameManager.h"
#include "session/players/Player.h"
#include "session/spawn/VTHeroSpawner.h"
#include "session/teams/TeamManager.h"
#include "ui/hud/EmojiUISyncManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace
{

namespace fs = std::filesystem;
using namespace Vantrel;

// The shipped prefab folder loaded as the programs load it, into a table of the test's own.
class WorldPrefabsTest : public ::testing::Test
{
protected:
    // Persistent data goes to a temporary folder while content is read from the shipped one. The
    // content path must be set before Folder() is called, as the folder is derived from it.
    WorldPrefabsTest()
        : _root(fs::temp_directory_path() / ("vantrel-world-" + std::to_string(std::random_device()())))
    {
        Platform::Application::SetPersistentDataPath((_root / "data").string());
        Platform::Application::SetContentPath(VANTREL_CONTENT_DIR);
        Vantrel::Engine::StartupPrefabs::Load(*_content, Vantrel::Engine::StartupPrefabs::Folder());
    }
    // Only the temporary root is removed; the shipped content lies outside it. A root that was
    // never created is no error for remove_all.
    ~WorldPrefabsTest() override
    {
        _content.reset();
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    // A null template counts as not carrying the component, so a missing one fails its expectation
    // instead of being dereferenced.
    template <class T> static bool Carries(const Platform::Net::NetworkObject* templateObject)
    {
        return templateObject != nullptr && templateObject->gameObject().GetComponent<T>() != nullptr;
    }

    fs::path _root;
    // The engine precedes the content system here so that it outlives it.
    Platform::Engine _engine;
    std::unique_ptr<Platform::Content::ContentSystem> _content =
        std::make_unique<Platform::Content::ContentSystem>();
    Platform::Net::NetworkPrefabTable _table;
};

TEST_F(WorldPrefabsTest, EveryTemplateOfTheWorldSpawnComesFromTheShippedDataPrefabsWithItsComponent)
{
    const Vantrel::Engine::WorldTemplates templates =
        Vantrel::Engine::WorldPrefabs::Register(_table, VANTREL_CONTENT_DIR);
    EXPECT_TRUE(Carries<Vantrel::Engine::GameManager>(templates.GameManager));
    EXPECT_TRUE(Carries<Vantrel::Engine::GamePhaseManager>(templates.GamePhaseManager));
    EXPECT_TRUE(Carries<Vantrel::Engine::TeamManager>(templates.TeamManager));
    EXPECT_TRUE(Carries<Vantrel::Engine::VTHeroSpawner>(templates.HeroSpawner));
    EXPECT_TRUE(Carries<Vantrel::Engine::Player>(templates.Player));
    EXPECT_TRUE(Carries<Vantrel::Engine::Bot>(templates.Bot));
    EXPECT_TRUE(Carries<Vantrel::UI::EmojiUISyncManager>(templates.EmojiSync));
    // This template is checked by name and not by component, so it must be known to exist before
    // the name is read.
    ASSERT_NE(templates.ItemObjectSpawner, nullptr);
    // The world spawn's objects are known by their names.
    EXPECT_EQ(templates.ItemObjectSpawner->gameObject().Name().rfind("ItemObjectSpawner", 0), 0u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // name with a suffix still passes.
    EXPECT_EQ(templates.HeroSpawner->gameObject().Name().rfind("HeroSpawner", 0), 0u);
    // Registered under their addresses: a session's peers spawn them by id.
    for (const char* address :
         {Vantrel::Engine::WorldPrefabs::PlayerAddress, Vantrel::Engine::WorldPrefabs::BotAddress,
          Vantrel::Engine::WorldPrefabs::HeroSpawnerAddress,
          Vantrel::Engine::WorldPrefabs::ItemSpawnerAddress, Vantrel::Engine::WorldPrefabs::EmojiSyncAddress})
    {
        SCOPED_TRACE(address);
        Platform::Net::NetworkPrefabId id;
        // Without an id the template lookup below would work on an unset value, so the test stops
        // here.
        ASSERT_TRUE(_table.TryGetId(address, id));
        EXPECT_NE(_table.TryGetTemplate(id), nullptr);
    }
    // A second registration finds the same templates.
    EXPECT_EQ(Vantrel::Engine::WorldPrefabs::Register(_table, VANTREL_CONTENT_DIR).Player, templates.Player);
}

} // namespace
