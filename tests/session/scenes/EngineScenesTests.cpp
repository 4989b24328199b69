/*
 * Tests the scene data files and the scenes registered from them. The first test reads the shipped
 * content folder, the parameterised one feeds broken files through a temporary content root, and
 * the last one registers the scenes and lets a scene manager switch from the title to the lobby.
 * Together they hold the rule that a missing file means empty contents, while a malformed one
 * throws and names the file.
 */
#include "ScenesTestSupport.h"

#include "session/scenes/EngineScenes.h"
#include "session/scenes/GameSceneManager.h"

#include <gmock/gmock.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using ::testing::ElementsAre;

TEST(EngineScenesContentTest, EveryHandlerDataFileReadsAndNamesPrefabsOfTheContentSet)
{
    const std::filesystem::path folder = std::filesystem::path(VANTREL_CONTENT_DIR) / "scenes";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string scene = entry.path().stem().string();
        SCOPED_TRACE(scene);
        // The file's stem has to be a known scene name; Lobby.json, for example, stands for the
        // scene Lobby.
        EXPECT_NE(std::find(EngineScenes::Names().begin(), EngineScenes::Names().end(), scene),
                  EngineScenes::Names().end());
        const SceneHandlerContents contents = EngineScenes::LoadContents(VANTREL_CONTENT_DIR, scene);
        for (const UIObjectAssetData& record : contents.UIObjects)
        {
            // A reference's key is a path below prefabs without its extension, so a key ui/Title
            // needs prefabs/ui/Title.json.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" /
                                                (record.Reference.RuntimeKey() + ".json")))
                << record.Reference.RuntimeKey();
        }
        for (const Platform::Content::ContentReference& effect : contents.Effects)
        {
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VANTREL_CONTENT_DIR) / "prefabs" /
                                                (effect.RuntimeKey() + ".json")))
                << effect.RuntimeKey();
        }
        ++files;
    }
    // Without this an empty folder would pass, since the loop would check nothing.
    EXPECT_GE(files, 1);
    EXPECT_FALSE(EngineScenes::LoadContents(VANTREL_CONTENT_DIR, "TitleScene").UIObjects.empty());
    EXPECT_FALSE(EngineScenes::LoadContents(VANTREL_CONTENT_DIR, "Level").Effects.empty())
        << "the match pools the visuals the code shows by name";
    // A scene without a data file gives empty contents and does not throw.
    EXPECT_TRUE(EngineScenes::LoadContents(VANTREL_CONTENT_DIR, "NoSuchScene").UIObjects.empty());
}

struct BrokenCase
{
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits or underscores.
    const char* name;
    const char* text;
};

class BrokenContentsTest : public ScenesTest, public ::testing::WithParamInterface<BrokenCase>
{
};

TEST_P(BrokenContentsTest, ABrokenDataFileIsRefusedNamingIt)
{
    // Takes the place of the lobby's data in the fixture's own content root, leaving the shipped
    // folder alone.
    WriteWholeFile(ContentRoot() / "scenes/Lobby.json", GetParam().text);
    try
    {
        (void)EngineScenes::LoadContents(ContentRoot().string(), "Lobby");
        // Reached only when loading did not throw. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "refused";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Lobby.json"));
    }
}

// The cases go from text that is not JSON to single wrong members. UnknownMember differs from a
// valid file by one letter, uiObject for uiObjects, so a misspelt name is refused and not skipped.
INSTANTIATE_TEST_SUITE_P(Files, BrokenContentsTest,
                         ::testing::Values(BrokenCase{"NotJson", "{"}, BrokenCase{"NotAnObject", "[]"},
                                           BrokenCase{"UnknownMember", R"({"uiObject":[]})"},
                                           BrokenCase{"UnknownLayer",
                                                      R"({"uiObjects":[{"layer":"Side","reference":"a"}]})"},
                                           BrokenCase{"NoReference", R"({"uiObjects":[{"layer":"Top"}]})"},
                                           BrokenCase{"EmptyAtlas", R"({"commonSpriteAtlases":[""]})"},
                                           BrokenCase{"AtlasNotText", R"({"sceneSpriteAtlases":[3]})"}),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST_F(ScenesTest, TheRegisteredScenesCarryASwitchWithTheLoadingScreen)
{
    bool lobbyBuilt = false;
    // The lobby's builder only sets a flag, which later shows that the switch really ran it.
    EngineScenes::Register({{"Lobby", [&](Platform::Scene) { lobbyBuilt = true; }}});
    for (const std::string& name : EngineScenes::Names())
    {
        EXPECT_TRUE(Platform::SceneManager::IsSceneRegistered(name)) << name;
    }
    EXPECT_THROW(EngineScenes::Register({{"Shop", [](Platform::Scene) {}}}), std::invalid_argument);

    Platform::SceneManager::LoadScene("TitleScene");
    Step();
    Platform::GameObject& object = Platform::GameObject::Create("GameSceneManager");
    object.SetActive(false);
    auto& manager = object.AddComponent<GameSceneManager>();
    // With NONE the manager has no scene of its own to start, so the switch under test is the one
    // asked for by SetGameScene.
    manager.SetStartSceneType(SceneType::NONE);
    auto lobby = std::make_shared<RecordingSceneHandler>("lobby", log);
    manager.RegisterSceneHandler(SceneType::LOBBY, lobby);
    object.SetActive(true);
    manager.SetGameScene(SceneType::LOBBY, "");
    StepUntil([&] { return log.Count("lobby.NetworkSpawnReady") == 1; });
    EXPECT_TRUE(lobbyBuilt);
    EXPECT_TRUE(Platform::SceneManager::GetSceneByName("Lobby").IsValid());
    // The loading scene may outlast the handler's spawn ready turn by a few frames, so it is
    // looked for only after three more.
    Step(3);
    EXPECT_FALSE(Platform::SceneManager::GetSceneByName(Core::SceneLoadingHandler::kLoadingScene).IsValid());
}

} // namespace
} // namespace Vantrel::Engine::Testing
