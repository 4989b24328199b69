/*
 * Runs the match scene's load against a content system, the sound manager and the pools, and
 * checks what was counted, fetched, pooled and built. The fixture writes a catalog to a temporary
 * folder, backs its effect and UI addresses with counting prefab builders, and holds sound clips
 * back until it answers them. A test calls RunLoad, which steps frames and answers clips until the
 * load completes, then reads the records the callbacks left. SetUp must finish the catalog before
 * the content system starts, and load sound 13 before the scene loads.
 */
#include "LevelSceneTestData.h"

#include "framework/core/VT.h"
#include "framework/sound/ISoundTable.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "level/UserLevelData.h"
#include "match/core/session/pools/PoolManager.h"
#include "modes/HapticAndCameraShakeManager.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/SceneManager.h"
#include "session/assets/AssetManager.h"
#include "session/scenes/IInGameControlTutorial.h"
#include "session/scenes/InGameScene.h"
#include "skills/effects/EffectPoolManager.h"
#include "tests/session/players/player/PlayerTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace Vantrel::Engine::Testing
{
namespace
{
using UserLevelEditor::UserLevelData;

// Find returns a copy of the first row with the ID, or nullopt when no row has it.
class SoundRows final : public Core::ISoundTable
{
public:
    std::vector<Core::SoundRecord> rows;
    std::optional<Core::SoundRecord> Find(int soundId) const override
    {
        for (const Core::SoundRecord& row : rows)
        {
            if (row.ID == soundId)
            {
                return row;
            }
        }
        return std::nullopt;
    }
    std::vector<Core::SoundRecord> Records() const override { return rows; }
};

// IsPlaying reads the field at each call, so a test can switch the tutorial on and off between two
// loads of the same scene.
class Tutorial final : public IInGameControlTutorial
{
public:
    bool IsPlaying() const override { return playing; }
    bool playing = false;
};

// Addresses the catalog lists and the prefab registry can build; TearDown unregisters by the same
// list. It also holds fx/D and fx/E, which belong to item 20003 that no deck here carries, so
// their absence from the pools comes from the decks and not from missing content.
const char* const kAddresses[] = {"fx/A",   "fx/B",   "fx/C",   "fx/D",   "fx/E",     "ui/U1",   "ui/U2",
                                  "buff/X", "buff/Y", "buff/Z", "ui/Hud", "ui/Guide", "fx/Scene"};

// The match's host with the session's game manager and two participants, the small tables, a content
// catalog whose every effect and UI object is a prefab, a sound table whose clips arrive when the test
// lets them, and the match scene's handler with its end scene registered.
class InGameLoad : public PlayerPeers
{
protected:
    void LoadTables() override { FillLevelSceneTables(ContentSet().GameData.get()); }

    void SetUp() override
    {
        PlayerPeers::SetUp();
        static int sequence = 0;
        _root = std::filesystem::temp_directory_path() /
                ("vantrel_ingame_" + std::to_string(::getpid()) + "_" + std::to_string(sequence++));
        std::filesystem::create_directories(_root / "content" / "Android");
        Platform::Application::SetPersistentDataPath((_root / "persist").string());
        Platform::Application::SetContentPath((_root / "content").string());
        std::string catalog = R"({"locations":[)";
        for (const char* address : kAddresses)
        {
            // The comma is left out just while the text still ends in the opening bracket, that is
            // for fx/A; fx/B and the later addresses put one in front.
            catalog += std::string(catalog.back() == '[' ? "" : ",") + R"({"address":")" + address +
                       R"(","provider":"prefab"})";
            Platform::PrefabRegistry::Register(address,
                                               [this, address]() -> Platform::GameObject&
                                               {
                                                   ++built[address];
                                                   return Platform::GameObject::Create(address);
                                               });
        }
        // The match's haptics and camera-shake asset of the content set.
        std::filesystem::create_directories(_root / "content" / "Android" / "data");
        std::filesystem::copy_file(std::filesystem::path(VANTREL_CONTENT_DIR) /
                                       "data/HapticAndCameraShakeData.json",
                                   _root / "content" / "Android" / "data" / "HapticAndCameraShakeData.json");
        catalog +=
            R"(,{"address":"HapticAndCameraShakeData","internalId":"data/HapticAndCameraShakeData.json"})";
        catalog += "]}";
        // The temporary stream closes at the end of this statement, so the catalog is complete on
        // disk before InitializeAsync starts.
        std::ofstream(_root / "content" / "Android" / "catalog_vantrel.json") << catalog;
        Platform::Content::ContentSettings settings;
        settings.RetryDelaySeconds = 0.0f;
        settings.MaxDownloadAttempts = 1;
        _content = std::make_unique<Platform::Content::ContentSystem>(settings);
        auto init = _content->InitializeAsync();
        ASSERT_TRUE(StepWhileWorking([&] { return init.IsDone(); }));
        // The match scene's screen manager with its three layers.
        Platform::GameObject& root = Platform::GameObject::Create("UIRoot");
        auto& ui = root.AddComponent<Core::UIManager>();
        for (const auto& [layer, name] :
             {std::pair{Core::UILayerType::Top, "Top"}, std::pair{Core::UILayerType::Center, "Center"},
              std::pair{Core::UILayerType::Bottom, "Bottom"}})
        {
            ui.SetUILayer(layer, Platform::GameObject::Create(name, &root.transform()).transform());
        }
        Core::VT::SetEffectPoolManager(&EffectPoolManager::Instance());

        // Sound 1 is a common sound; 13 is loaded already.
        for (const int id : {1, 11, 12, 13, 14, 21, 22, 31, 41, 44, 51, 61})
        {
            _sounds->rows.push_back(Core::SoundRecord{id, Core::VTAudio::AudioType::Sound,
                                                      "sounds/" + std::to_string(id), false, 1.0f, 0.0f,
                                                      id == 1});
        }
        Core::SoundManager& sounds = Core::SoundManager::Instance();
        sounds.SetSoundTable(_sounds);
        sounds.SetClipLoader(
            [this](const std::string& key)
            {
                // Nothing is answered here: the request is recorded and its task stays open until
                // AnswerClips completes it. The peak is taken after the increment, so two requests
                // open together would leave maxInFlight at 2.
                fetched.push_back(key);
                maxInFlight = std::max(maxInFlight, ++inFlight);
                auto clip =
                    std::make_shared<Platform::TaskCompletionSource<std::shared_ptr<Platform::AudioClip>>>();
                pendingClips.push_back(clip);
                return clip->GetTask();
            });
        // Loads sound 13 ahead of the match. Its request is answered and its key then cleared from
        // fetched, so a later sounds/13 in the list would be a second fetch.
        Platform::Task<void> thirteen = sounds.LoadSoundInfos(13);
        AnswerClips();
        thirteen.Forget();
        fetched.clear();

        IInGameControlTutorial::SetInstance(&_tutorial);
        Platform::SceneManager::RegisterScene("InGameEnd", [](Platform::Scene)
                                              { Platform::GameObject::Create("ResultStage"); });
        StartSession(GameMode::Host, 0);
        GameManager& game = *Game(*_server);
        // Both decks hold item 20001, so its effects and sounds must be merged across players;
        // 20002 adds an item that shares fx/A with it.
        game.AllPlayerInfo.Set(0, Participant(1, {20001}));
        game.AllPlayerInfo.Set(1, Participant(2, {20001, 20002}));

        SceneHandlerContents contents;
        contents.UIObjects.push_back(
            UIObjectAssetData{Core::UILayerType::Center, Platform::Content::ContentReference("ui/Hud"), {}});
        contents.Effects.emplace_back("fx/Scene");
        scene = std::make_shared<InGameScene>(
            "InGameScene", contents,
            std::vector<UIObjectAssetData>{
                {Core::UILayerType::Top, Platform::Content::ContentReference("ui/Guide"), {}}},
            "InGameEnd");
        auto level = std::make_shared<UserLevelData>();
        level->ProjectileShooterSaves = std::vector<UserLevelEditor::UserProjectileShooterSave>(1);
        // Shooter 7 brings sound 31, which a skill of the second player uses too: counted twice,
        // fetched once.
        level->ProjectileShooterSaves->at(0).ProjectileID = 7;
        scene->SetPreloadUserLevelData(level);
        scene->SetLevelStepsSource(
            [this]
            {
                const auto step = [this](std::string name)
                {
                    return LevelBuildStep{[this, name](std::shared_ptr<UserLevelData>)
                                          {
                                              // The name is noted when the step runs, not when the
                                              // list is made, so levelSteps shows the order of
                                              // execution.
                                              levelSteps.push_back(name);
                                              return Platform::Task<void>::CompletedTask();
                                          },
                                          name};
                };
                return InGameScene::LevelSteps{step("theme"), {step("tiles"), step("checkpoints")}};
            });
    }

    // The hooks are cleared first, as the tutorial and the clip loader's captures belong to this
    // fixture. The content system goes after the scene and the peers, so it is still there while
    // they are torn down. The folder is removed last, and a failure to delete it is ignored.
    void TearDown() override
    {
        IInGameControlTutorial::SetInstance(nullptr);
        Core::VT::SetEffectPoolManager(nullptr);
        Core::SoundManager::Instance().SetClipLoader({});
        scene.reset();
        for (const char* address : kAddresses)
        {
            Platform::PrefabRegistry::Unregister(address);
        }
        PlayerPeers::TearDown();
        _content.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    void AnswerClips()
    {
        // Completing a clip can make the load ask for the next one, which the loader appends to
        // pendingClips; the loop picks that up too, so one call can answer a whole chain of
        // requests.
        while (!pendingClips.empty())
        {
            auto clip = pendingClips.front();
            // The clip leaves the queue and the count before it is completed. If the count fell
            // afterwards, a follow-up request made from within TrySetResult would raise it from 1
            // to 2 and look like two fetches at once.
            pendingClips.erase(pendingClips.begin());
            --inFlight;
            clip->TrySetResult(
                std::make_shared<Platform::AudioClip>("clip", 1, 8000, std::vector<float>(8, 0.0f)));
            Step();
        }
    }

    // Runs the scene's load, answering each clip a frame after it was asked for.
    void RunLoad()
    {
        Platform::Task<void> load = scene->Load();
        ASSERT_TRUE(StepWhileWorking(
            [&]
            {
                AnswerClips();
                return load.IsCompleted();
            }));
        load.GetResult();
    }

    // Steps frames until done(), giving the content system's workers a moment between frames.
    bool StepWhileWorking(const std::function<bool()>& done)
    {
        // done() can run twice in a frame and once more at the end, so it must bear repeated
        // calls. Running to the limit of 20000 frames includes at least 20000 x 200 us = 4 s of
        // sleep, time for work on other threads to end.
        for (int i = 0; i < 20000 && !done(); ++i)
        {
            Step();
            if (!done())
            {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        return done();
    }

    std::shared_ptr<InGameScene> scene;
    std::vector<std::string> fetched;
    std::vector<std::string> levelSteps;
    std::vector<std::shared_ptr<Platform::TaskCompletionSource<std::shared_ptr<Platform::AudioClip>>>>
        pendingClips;
    int inFlight = 0;
    int maxInFlight = 0;
    std::map<std::string, int> built;
    Tutorial _tutorial;
    std::shared_ptr<SoundRows> _sounds = std::make_shared<SoundRows>();
    std::unique_ptr<Platform::Content::ContentSystem> _content;
    std::filesystem::path _root;
};

// The ten counted steps and the nine fetches are different sets. Sound 14 is counted but not
// fetched; 31, 41 and 44 are counted twice and fetched once; 21, 22 and 61 are fetched but not
// counted, as they belong to the later skills of a chain. So 10 - 1 - 3 + 3 = 9.
TEST_F(InGameLoad, CountsWhatTheBarIsGivenAndFetchesEveryEffectSoundOfTheMatchOneAtATime)
{
    // Common sound 1; shooter 31; items: 11, 12, 14 (idle counted) and 41, 44; first skills: 41, 44 and 31.
    EXPECT_EQ(scene->GetSoundLoadCount(), 1 + 1 + 3 + 2 + 2 + 1);
    // No atlases; one UI object; items 5 + 1; buffs 6; the level's assets; 3 more.
    EXPECT_EQ(scene->TotalLoadCount(), 10 + 1 + 6 + 6 + scene->GetLevelAssetLoadCount() + 3);

    RunLoad();
    // The common sound first, then items, skill chains (100 then 101; 200 then 201) and the level's shooter,
    // each clip once, never two at once; the idle sound of an item effect is not fetched.
    EXPECT_EQ(fetched,
              (std::vector<std::string>{"sounds/1", "sounds/11", "sounds/12", "sounds/41", "sounds/44",
                                        "sounds/21", "sounds/22", "sounds/31", "sounds/61"}));
    EXPECT_EQ(maxInFlight, 1);
    EXPECT_TRUE(Core::SoundManager::Instance().CheckSoundLoading(14))
        << "the item's idle sound is still to load";
}

// Items 20001 and 20002 both list fx/A, so its single build shows that an address is pooled once
// however many items want it. Effects are looked up in EffectPoolManager and the items' screen
// effects in PoolManager, as the load keeps the two kinds apart.
TEST_F(InGameLoad, PoolsTheScenesTheItemsAndTheBuffsEffectsLoadsTheEndSceneAndBuildsTheLevel)
{
    RunLoad();
    EffectPoolManager& effects = EffectPoolManager::Instance();
    for (const char* pooled : {"fx/Scene", "fx/A", "fx/B", "fx/C", "buff/X", "buff/Y", "buff/Z"})
    {
        EXPECT_TRUE(effects.Exist(pooled)) << pooled;
    }
    EXPECT_FALSE(effects.Exist("fx/D")) << "no deck holds item 20003";
    for (const char* screen : {"ui/U1", "ui/U2"})
    {
        EXPECT_TRUE(PoolManager::Instance().Exist(screen)) << screen;
    }
    EXPECT_EQ(built["fx/A"], 1) << "an address already pooled is not loaded again";
    EXPECT_EQ(scene->UIObjectInstances().size(), 1u);
    ASSERT_TRUE(scene->EndScene().IsValid());
    EXPECT_TRUE(scene->EndScene().IsLoaded());
    EXPECT_EQ(levelSteps, (std::vector<std::string>{"theme", "tiles", "checkpoints"}));
}

TEST_F(InGameLoad, TheMatchsHapticsAndCameraShakeManagerTakesTheContentsAssetAtEveryLoad)
{
    HapticAndCameraShakeManager& haptics = HapticAndCameraShakeManager::Instance();
    // The manager is one instance for the whole process and may still hold the asset of an earlier
    // test, so it is emptied to make the checks below depend on this load.
    haptics.SetData(nullptr);
    RunLoad();
    ASSERT_NE(haptics.Data(), nullptr);
    EXPECT_TRUE(haptics.Data()->Data().ContainsKey(HapticTriggerEvent::OwnerDead));
    EXPECT_EQ(IHapticAndCameraShakeManager::Instance(), &haptics)
        << "the match reaches it through its interface";
    ASSERT_NE(haptics.CameraShakeFeedback(), nullptr);
}

TEST_F(InGameLoad, TheTutorialsUIObjectsAreLoadedOnlyWhileItPlaysAndTheListIsRestoredAfterEachLoad)
{
    _tutorial.playing = true;
    RunLoad();
    EXPECT_EQ(built["ui/Guide"], 1);
    EXPECT_EQ(scene->UIObjectInstances().size(), 2u);
    EXPECT_EQ(scene->UIObjectAssetDataList().size(), 1u) << "the asset's own entries again";

    // Release drops the preloaded level and nothing sets it again, so the second load runs without
    // one. The build counts go on across both loads: ui/Hud reaches 2, ui/Guide stays at 1.
    scene->Release();
    EXPECT_EQ(scene->PreloadUserLevelData(), nullptr) << "released with the scene";
    _tutorial.playing = false;
    RunLoad();
    EXPECT_EQ(built["ui/Guide"], 1) << "not loaded again without the tutorial";
    EXPECT_EQ(built["ui/Hud"], 2);
    EXPECT_EQ(scene->UIObjectAssetDataList().size(), 1u);
}

} // namespace
} // namespace Vantrel::Engine::Testing
