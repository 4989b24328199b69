#include "framework/core/VT.h"
#include "hero/VTHeroController.h"
#include "hero/bots/BotController.h"
#include "hero/camera/CameraFollowerController.h"
#include "hero/camera/FollowCameraRig.h"
#include "hero/camera/VTCameraTarget.h"
#include "hero/world/CheckPointManager.h"
#include "hero/world/DeadZoneController.h"
#include "hero/world/GraphicVolumeManager.h"
#include "level/UserLevelData.h"
#include "level/UserLevelSerializer.h"
#include "level/UserThemeFolder.h"
#include "levelobjects/build/LevelSpawner.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "session/scenes/InGameScene.h"
#include "session/scenes/MatchScenePrefabs.h"
#include "skills/SkillsStartup.h"
#include "skills/effects/EffectPoolManager.h"
#include "tests/hero/runner/RunnerSessionSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace Vantrel::Engine::Testing
{
namespace
{
using Platform::Net::GameMode;
using Platform::Net::PlayerRef;

class MatchSceneLevel : public RunnerSession
{
protected:
    static std::shared_ptr<UserLevelEditor::UserLevelData> FirstSteps()
    {
        std::ifstream in(std::filesystem::path(VANTREL_BUILT_LEVELS) / "first-steps.km", std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        auto level = UserLevelEditor::UserLevelSerializer::DeserializeLevel(bytes);
        if (!level)
        {
            throw std::runtime_error("first-steps does not read");
        }
        return std::make_shared<UserLevelEditor::UserLevelData>(*level);
    }

    std::unique_ptr<FakePlayer> bot;
};

// The match scene builds the preloaded official level with the scene's level spawner (found inactive too),
// through the steps it hands its level build; a runner spawned at the built spawn point stands on the
// tiles on Bullet.
TEST_F(MatchSceneLevel, TheSceneBuildsItsLevelWithTheScenesSpawnerAndARunnerStandsOnItsFloor)
{
    Platform::Net::NetworkRunner& peer = StartRunner(GameMode::Single, true);
    UserLevelEditor::UserThemeFolder::Load(*_content, VANTREL_THEMES_DIR);
    Platform::GameObject& holder = Platform::GameObject::Create("LevelSpawner");
    auto& spawner = holder.AddComponent<UserLevelEditor::LevelSpawner>();
    holder.SetActive(false);

    InGameScene scene("InGameScene", {}, {}, "InGameEnd");
    auto level = FirstSteps();
    level->GoalAreaSaves = std::nullopt; // a kind not built yet
    scene.SetPreloadUserLevelData(level);
    InGameScene::LevelSteps steps = InGameScene::SpawnerSteps();
    ASSERT_EQ(steps.Theme.Label, "Loading Theme Data");
    std::vector<std::string> labels;
    for (const LevelBuildStep& step : steps.Spawns)
    {
        labels.push_back(step.Label);
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Spawning BackGround", "Spawning Level", "Spawning CheckPoint",
                                        "Spawning Interaction", "Spawning Decoration", "Spawning SpawnPoint",
                                        "Spawning BotTriggers"}));
    holder.SetActive(true);
    Platform::Task<void> build = scene.SpawnLevel(std::move(steps.Theme), std::move(steps.Spawns));
    for (int i = 0; i < 20000 && !build.IsCompleted(); ++i)
    {
        Step();
        if (!build.IsCompleted())
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the content workers read the theme
        }
    }
    ASSERT_TRUE(build.IsCompleted());
    build.GetResult();
    ASSERT_NE(spawner.LevelPool(), nullptr);
    ASSERT_NE(spawner.CheckpointPool(), nullptr);

    Platform::Transform* spawnPoint = spawner.GetPlayerSpawnPoint(1, 0);
    ASSERT_NE(spawnPoint, nullptr);
    const PlayerRef ref = PlayerRef::FromPlayerId(1);
    bot = std::make_unique<FakePlayer>(ref, "bot");
    bot->hero = 1;
    bot->skin = 101;
    bot->heroLevel = 1;
    bot->bot = true;
    PlayerManager::AddPlayer(bot.get());
    SpawnSpawner(peer).SpawnHero(1, 101, ref, spawnPoint);
    ASSERT_GE(StepUntil([&] { return RunnerOf(peer, ref) != nullptr; }), 0);
    VTHeroController& runner = *RunnerOf(peer, ref);
    Platform::Object::Destroy(runner.GetComponent<BotController>());
    Step(60);
    const Platform::Vector3 settled = runner.transform().Position();
    EXPECT_NEAR(settled.y, 1.0f, 0.15f) << "on the tiles' top face";
    EXPECT_NEAR(settled.x, spawnPoint->Position().x, 0.25f);
    Platform::Object::Destroy(runner.gameObject());
    Step();
}

// The match scene holds its race world from the shipped data: the scene camera on the follow rig over the
// camera target, the checkpoint ranking, the dead zone and the camera controllers on one networked object,
// the graphics volume and the level spawner; the session runner adopts the networked object.
TEST_F(MatchSceneLevel, TheMatchScenePlacesItsRaceWorldFromDataAndTheSessionAdoptsIt)
{
    Platform::Net::NetworkRunner& peer = StartRunner(GameMode::Single, true);
    Platform::SceneManager::RegisterScene("Level", &MatchScenePrefabs::BuildScene);
    Platform::SceneManager::LoadScene("Level", Platform::LoadSceneMode::Additive);
    Step(2);
    const Platform::Scene scene = Platform::SceneManager::GetSceneByName("Level");
    ASSERT_TRUE(scene.IsLoaded());

    auto* camera = Platform::Object::FindObjectOfType<Platform::Camera>();
    auto* target = Platform::Object::FindObjectOfType<VTCameraTarget>();
    auto* rig = Platform::Object::FindObjectOfType<FollowCameraRig>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(camera->gameObject().Tag(), Platform::Camera::kMainCameraTag);
    EXPECT_EQ(rig->Camera(), camera);
    EXPECT_EQ(rig->Follow(), &target->transform());
    EXPECT_NE(Platform::Object::FindObjectOfType<GraphicVolumeManager>(), nullptr);
    EXPECT_NE(Platform::Object::FindObjectOfType<UserLevelEditor::LevelSpawner>(), nullptr);

    // This runner adopts a scene's networked objects as the scene finishes loading.
    auto* deadZone = Platform::Object::FindObjectOfType<DeadZoneController>();
    ASSERT_NE(deadZone, nullptr);
    Platform::Net::NetworkObject* placed = deadZone->Object();
    ASSERT_NE(placed, nullptr);
    Step(2);
    EXPECT_TRUE(placed->IsSpawned());
    EXPECT_EQ(placed->Runner(), &peer);
    EXPECT_NE(placed->GetComponent<CheckPointManager>(), nullptr);
    EXPECT_NE(placed->GetComponent<CameraFollowerController>(), nullptr);

    // The rig frames the camera target: the scene camera goes where the target goes.
    target->transform().SetPosition({30.0f, 2.0f, 0.0f});
    Step(2);
    EXPECT_EQ(camera->transform().Position(), rig->CameraPositionFor(target->transform().Position()));
}

// The match scene holds its own effect pool manager: the visuals pooled while it loads, with the loading
// scene active, stay with it when the loading scene unloads, and the locator still finds the manager.
TEST_F(MatchSceneLevel, TheMatchScenesEffectPoolsOutliveTheLoadingSceneActiveWhileItLoaded)
{
    StartRunner(GameMode::Single, true);
    Platform::GameObject::Create("Skills").AddComponent<SkillsStartup>();
    Platform::SceneManager::RegisterScene("Loading", [](Platform::Scene) {});
    Platform::SceneManager::RegisterScene("Level", &MatchScenePrefabs::BuildScene);
    Platform::SceneManager::LoadScene("Loading", Platform::LoadSceneMode::Additive);
    Step(2);
    ASSERT_TRUE(Platform::SceneManager::SetActiveScene(Platform::SceneManager::GetSceneByName("Loading")));
    Platform::SceneManager::LoadScene("Level", Platform::LoadSceneMode::Additive);
    Step(2);
    const Platform::Scene level = Platform::SceneManager::GetSceneByName("Level");
    ASSERT_TRUE(level.IsLoaded());
    Platform::GameObject& visual = Platform::GameObject::Create("VP_probe");
    EffectPoolManager::Instance().MakePool("VP_probe", &visual, 1);

    Platform::SceneManager::UnloadSceneAsync("Loading");
    Step(2);
    Core::IEffectPoolManager* pools = Core::VT::EffectPoolManager();
    ASSERT_NE(pools, nullptr) << "the locator's pool manager went with the loading scene";
    EXPECT_TRUE(EffectPoolManager::Instance().gameObject().GetScene() == level);
    EXPECT_NE(pools->Get("VP_probe"), nullptr) << "the pooled visual is still served";
}

} // namespace
} // namespace Vantrel::Engine::Testing
