/*
 * Loads prefab descriptions from disk and checks what becomes available afterwards. The fixture
 * points the application at a temporary content folder, so tests can write small JSON files, load
 * them, and look them up by address, through the content system or in a network prefab table.
 * Other tests load the shipped folder instead and check the networked templates the game depends
 * on. Loading must come before templates are registered, since the table collects its networked
 * prefabs from what was loaded. The failure tests cover a bad field, a bad controller and a
 * missing folder.
 */
#include "app/startup/StartupPrefabs.h"
#include "modes/MatchPrefabs.h"
#include "modes/phases/GamePhaseManager.h"
#include "modes/sync/CountdownSyncManager.h"
#include "modes/sync/InGameRaceResultSyncManager.h"
#include "modes/sync/InGameRoundResultSyncManager.h"
#include "platform/anim/Animator.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PrefabError.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/ui/Button.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace Vantrel::Platform;
using ::testing::HasSubstr;
using Vantrel::Engine::MatchPrefabs;
using Vantrel::Engine::StartupPrefabs;

namespace
{

namespace fs = std::filesystem;

// An engine and a content system over a temporary content folder whose prefabs/ the test writes.
class StartupPrefabsTest : public ::testing::Test
{
protected:
    // The random suffix keeps runs from sharing a folder. The engine and content system are
    // members, so they already exist when the body sets the paths and the log sink.
    StartupPrefabsTest()
        : root(fs::temp_directory_path() / ("vantrel-startup-" + std::to_string(std::random_device()())))
    {
        fs::create_directories(root);
        Application::SetPersistentDataPath((root / "data").string());
        Application::SetContentPath((root / "content").string());
        Debug::SetSink([this](LogType type, std::string_view text)
                       { logs.emplace_back(type, std::string(text)); });
    }
    ~StartupPrefabsTest() override
    {
        // The content system goes first, while its folder still exists; as a plain member it would
        // be destroyed only after this body had removed the files.
        content.reset();
        std::error_code ignored;
        // The error_code overload reports failure without throwing a filesystem error, which must
        // not escape a destructor.
        fs::remove_all(root, ignored);
    }

    // Writes below StartupPrefabs::Folder(), which follows the content path set in the
    // constructor. Missing parent folders are created first because an ofstream does not create
    // them.
    void Write(const std::string& relative, const std::string& text)
    {
        const fs::path file = StartupPrefabs::Folder() / relative;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it.
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path root;
    std::vector<std::pair<LogType, std::string>> logs;
    // Declared before content, so the engine is constructed first and destroyed last.
    Engine engine;
    std::unique_ptr<Content::ContentSystem> content = std::make_unique<Content::ContentSystem>();
};

// An address is the path below the folder without its extension: fx/Spark.json is found as
// fx/Spark.
TEST_F(StartupPrefabsTest, EveryPrefabOfTheFolderIsFoundByAddressAndNetworkedOnesByTheTemplateTable)
{
    EXPECT_EQ(StartupPrefabs::Folder(), root / "content" / "prefabs");
    Write("fx/Spark.json", R"({"networked": true, "root": {"name": "Spark", "layer": "Player",
        "components": [{"class": "NetworkObject"}, {"class": "SphereCollider", "fields": {"radius": 0.2}}]}})");
    // The button names its target graphic by object name, here the object it sits on. The check
    // below on an instance shows that this name was resolved to a real component.
    Write("ui/Dialog.json", R"({"root": {"name": "Dialog", "components": [{"class": "RectTransform"},
        {"class": "Canvas"}], "children": [{"name": "Ok", "components": [{"class": "RectTransform"},
        {"class": "Image"}, {"class": "Button", "fields": {"targetGraphic": {"object": "Ok"}}}]}]}})");
    Write("session/Extra.json", R"({"root": {"name": "Extra", "components": [{"class": "TeamManager"}]}})");

    const auto loaded = StartupPrefabs::Load(*content, StartupPrefabs::Folder());
    ASSERT_EQ(loaded.size(), 3u);
    for (const char* address : {"fx/Spark", "ui/Dialog", "session/Extra"})
    {
        SCOPED_TRACE(address);
        EXPECT_NE(Object::Instantiate(address), nullptr);
    }
    const GameObject& ok = Object::Instantiate("ui/Dialog")->Transform().Find("Ok")->gameObject();
    EXPECT_NE(ok.GetComponent<Button>()->TargetGraphic(), nullptr);

    Net::NetworkPrefabTable templates;
    // Three prefabs are loaded but only fx/Spark is marked networked, so the table takes one.
    EXPECT_EQ(templates.RegisterNetworkedPrefabs(), 1u);
    Net::NetworkPrefabId id;
    ASSERT_TRUE(templates.TryGetId("fx/Spark", id));
    EXPECT_NE(templates.TryGetTemplate(id), nullptr);

    auto handle = content->InstantiateAsync(Content::ContentKey("ui/Dialog"));
    // No frame is stepped in between: a startup prefab has to be ready as soon as it is requested.
    ASSERT_TRUE(handle.IsDone());
    EXPECT_TRUE(handle.Succeeded()) << handle.Error();
}

TEST_F(StartupPrefabsTest, ABrokenFileStopsTheLoadWithTheLoadersMessageAndRegistersNothing)
{
    // This file is valid by itself. Its absence from the registry at the end shows that a load
    // registers all of the folder or nothing.
    Write("fx/Good.json", R"({"root": {"name": "Good"}})");
    Write("fx/Bad.json", R"({"root": {"name": "Bad", "components": [{"class": "BoxCollider", "fields": {
        "size": "big"}}]}})");
    try
    {
        StartupPrefabs::Load(*content, StartupPrefabs::Folder());
        // Reached only when the load did not throw, which would otherwise let the test pass
        // without checking anything.
        ADD_FAILURE() << "loaded";
    }
    catch (const PrefabError& error)
    {
        // The message must lead from the file through object and component to the field, so that a
        // content mistake can be found from the text alone.
        EXPECT_THAT(error.what(),
                    HasSubstr("Bad.json: object \"Bad\": component \"BoxCollider\": field \"size\": "
                              "expected a list of 3 numbers"));
    }
    EXPECT_FALSE(PrefabRegistry::Contains("fx/Good"));
}

TEST_F(StartupPrefabsTest, TheShippedFolderLoadsWholeWithTheMatchManagersAsANetworkedPrefab)
{
    const fs::path shipped = fs::path(VANTREL_CONTENT_DIR) / "prefabs";
    // Files are counted independently of the loader, so adding a prefab needs no change here,
    // while a skipped one shows up as a difference.
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(shipped))
    {
        // The addition applies last: the whole condition selects 1 for a regular .json file and 0
        // for folders and other files.
        files += entry.is_regular_file() && entry.path().extension() == ".json" ? 1 : 0;
    }
    const auto loaded = StartupPrefabs::Load(*content, shipped);
    EXPECT_EQ(loaded.size(), files);
    ASSERT_TRUE(PrefabRegistry::Contains(MatchPrefabs::MatchManagersAddress));

    Net::NetworkPrefabTable templates;
    templates.RegisterNetworkedPrefabs();
    Net::NetworkPrefabId id;
    ASSERT_TRUE(templates.TryGetId(MatchPrefabs::MatchManagersAddress, id));
    Net::NetworkObject* managers = templates.TryGetTemplate(id);
    ASSERT_NE(managers, nullptr);
    // Compares addresses: registering the match managers must return the template already in the
    // table, not create a second one.
    EXPECT_EQ(&MatchPrefabs::RegisterMatchManagers(templates, VANTREL_CONTENT_DIR), managers);
    const GameObject& object = managers->gameObject();
    EXPECT_NE(object.GetComponent<Vantrel::Engine::GamePhaseManager>(), nullptr);
    EXPECT_NE(object.GetComponent<Vantrel::Engine::CountdownSyncManager>(), nullptr);
    EXPECT_NE(object.GetComponent<Vantrel::Engine::InGameRoundResultSyncManager>(), nullptr);
    EXPECT_NE(object.GetComponent<Vantrel::Engine::InGameRaceResultSyncManager>(), nullptr);
}

// The level objects' controllers are served and stay loaded: the networked item-box hitbox becomes a
// template at once with its opening effect's controller.
TEST_F(StartupPrefabsTest, TheShippedControllersStayLoadedSoTheNetworkedHitboxIsATemplateWithItsController)
{
    StartupPrefabs::Load(*content, fs::path(VANTREL_CONTENT_DIR) / "prefabs");
    Net::NetworkPrefabTable templates;
    templates.RegisterNetworkedPrefabs();
    Net::NetworkPrefabId id;
    ASSERT_TRUE(templates.TryGetId("levelobjects/hitbox/ItemBoxHitbox", id));
    Net::NetworkObject* hitbox = templates.TryGetTemplate(id);
    ASSERT_NE(hitbox, nullptr);
    // The animator belongs to the child named Particle, not to the hitbox object itself.
    const Transform* particle = hitbox->transform().Find("Particle");
    ASSERT_NE(particle, nullptr);
    const auto* animator = particle->gameObject().GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(animator->Controller()->Name(), "ItemBoxEffect");
    // Checked at the end so that errors logged by the load, the registration and the lookups all
    // count.
    for (const auto& [type, text] : logs)
    {
        EXPECT_NE(type, LogType::Error) << text;
    }
}

TEST_F(StartupPrefabsTest, AControllerThatDoesNotReadStopsTheLoadNamingIt)
{
    Write("fx/Good.json", R"({"root": {"name": "Good"}})");
    const fs::path controllers = root / "content" / StartupPrefabs::LevelObjectControllersFolder;
    fs::create_directories(controllers);
    // The controller parses as JSON but its default state is missing from the empty state list.
    // The prefab beside it is valid, so the failure can come only from the controller.
    std::ofstream(controllers / "Broken.json")
        << R"({"name": "Broken", "layers": [{"name": "Base", "defaultState": "Missing", "states": []}]})";
    try
    {
        StartupPrefabs::Load(*content, StartupPrefabs::Folder());
        ADD_FAILURE() << "loaded";
    }
    catch (const std::runtime_error& error)
    {
        // The text must contain the controller's path below the content folder, which tells it
        // apart from a prefab failure.
        EXPECT_THAT(error.what(), HasSubstr("animators/levelobjects/Broken"));
    }
}

// The fixture creates the root but not content/prefabs, and nothing is written here. A missing
// folder is therefore an empty result with a warning, unlike a broken file, which throws.
TEST_F(StartupPrefabsTest, AMissingFolderLoadsNothingWithAWarning)
{
    EXPECT_TRUE(StartupPrefabs::Load(*content, StartupPrefabs::Folder()).empty());
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().first, LogType::Warning);
    EXPECT_THAT(logs.back().second, HasSubstr("No prefab descriptions at"));
}

} // namespace
