// Where the in-game course puts things beside the local runner, on a real single-player race: the spawn
// targets (an offset from the runner, optionally facing the other way; the middle of the level's nearest box
// obstacles) as tables of cases, and the grid highlight command, which pools the shipped highlight effect
// when the match has loaded and shows it over its target's place.

#include "tests/support/match/MatchFixture.h"
#include "tests/support/ui/ScreenManagerRoot.h"

#include "data/tables/AnimationDataAsset.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectUIData.h"
#include "framework/debug/DebugPrint.h"
#include "framework/scene/SceneLoadingHandler.h"
#include "level/UserBoxObstacleSave.h"
#include "levelobjects/build/LevelSpawner.h"
#include "match/core/session/pools/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tutorial/ingame/FromLocalAgentTarget.h"
#include "tutorial/ingame/HighlightGridCommand.h"
#include "tutorial/ingame/NearestBoxObstacleTarget.h"
#include "ui/hud/HighlightGridEffectUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace Tutorial::InGame;

// Base of the spawn target tests. Race builds the level and starts the match, BoxPlaces reads the
// obstacles back from the built level, and Logged looks for the warnings the code under test
// leaves.
class InGameCourseTargets : public MatchFixture
{
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        // The effect tables (the grid highlight's row among them).
        Data::DataManager::Instance().ConvertToData(
            *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET));
        Core::DebugPrint::Instance().Init(true, true);
        Core::DebugPrint::Instance().IsSaveFile = false;
    }
    void TearDown() override
    {
        // The pool manager is reached through a global instance that outlives a single test, so
        // its pools are emptied while the match's objects still exist.
        PoolManager::Instance().Clear();
        MatchFixture::TearDown();
        Core::DebugPrint::Destroy();
    }
    // The host's race against a bot on the default level, with box obstacles in the cells given (row 1, the
    // spawn point's row), in its running phase.
    VTHeroController& Race(const std::vector<int>& boxColumns)
    {
        // Works on the first level's data and has to finish before StartMatch, which builds the
        // match from it.
        levelData = MatchLevelFile::FirstSteps();
        // If the interaction kinds have no entry for a goal area, the level's goal areas are taken
        // out, so the spawner is not asked for a kind it does not know.
        if (LevelObjects::MatchInteractionKinds::Create()->Find(UserLevelEditor::InteractionType::GoalArea) ==
            nullptr)
        {
            levelData->GoalAreaSaves = std::nullopt;
        }
        std::vector<UserLevelEditor::UserBoxObstacleSave> boxes;
        for (const int column : boxColumns)
        {
            UserLevelEditor::UserBoxObstacleSave box;
            box.Grid = UserLevelEditor::Grid(column, 1);
            boxes.push_back(box);
        }
        // Replaces the level's own boxes rather than adding to them. An empty column list
        // therefore gives a level with no box obstacle at all.
        levelData->BoxObstacleSaves = boxes;
        levelObjectManagers = true;
        StartMatch(GameMode::Host, 0, 1, Data::ModeType::Main);
        LoadAndStart();
        EXPECT_GE(StepUntilEntered(GamePhase::Running), 0);
        VTHeroController* hero = VTHeroController::Local();
        // The method returns a reference and so cannot use a fatal assertion, which needs a void
        // function; the exception ends the test instead.
        if (hero == nullptr)
        {
            throw std::runtime_error("the host has no runner of its own");
        }
        return *hero;
    }
    // The built level's box obstacles as the target finds them, in the level's order.
    static std::vector<Platform::Vector3> BoxPlaces()
    {
        std::vector<Platform::Vector3> places;
        const UserLevelEditor::LevelSpawner* level =
            Platform::FindObjectOfType<UserLevelEditor::LevelSpawner>();
        // Without a built level or its interaction pool the result is empty, and the size check in
        // the test reports it.
        if (level == nullptr || level->InteractionPool() == nullptr)
        {
            return places;
        }
        for (const Platform::Transform* child : level->InteractionPool()->transform().Children())
        {
            // Filters by the same name constant the target uses, so a renamed obstacle shows up as
            // a missing box and not as a wrong mean. Only direct children of the pool are looked
            // at.
            if (child->gameObject().Name() == NearestBoxObstacleTarget::BOX_OBSTACLE_INSTANCE_NAME)
            {
                places.push_back(child->Position());
            }
        }
        return places;
    }
    static bool Logged(const std::string& tag, const std::string& message)
    {
        for (const Core::CLog& record : Core::DebugPrint::History())
        {
            // The tag has to match exactly, while the message may be any part of the logged text.
            if (record.LogTag == tag && record.LogMsg.find(message) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }
};

// One question to the target: how many boxes it may use, where it is asked from and which boxes
// should count. The box numbers are indices into BoxPlaces.
struct BoxCase
{
    const char* name;
    int capacity;
    int nearBox;         // the source stands one unit before this box (x − 1)
    std::vector<int> of; // the boxes whose mean is the place; none: the source itself
};

TEST_F(InGameCourseTargets, TheNearestBoxObstaclesGiveTheMeanOfThoseFoundNearestFirstElseTheSource)
{
    // Columns 9, 11 and 18: from one unit before the first box the boxes lie 1, 3 and 10 units away.
    Race({9, 11, 18});
    const std::vector<Platform::Vector3> boxes = BoxPlaces();
    ASSERT_EQ(boxes.size(), 3u) << "the level's box obstacles carry the name the target looks for";
    // The two units between columns 9 and 11 show that one column is one unit wide and that the
    // list starts with the boxes in the order given, which the indices in the cases rely on.
    ASSERT_NEAR(boxes[1].x - boxes[0].x, 2.0f, 1e-3f);
    // From before column 9 a capacity of 2 takes columns 9 and 11, so the mean lies at column 10.
    // From before column 18, that is 17, the distances are 1, 6 and 8, so 18 and 11 are taken and
    // the mean is 14.5. Taking boxes in level order would give 10 there and fail.
    const std::vector<BoxCase> cases{
        {"the nearest one", 1, 0, {0}},
        {"the two nearest", 2, 0, {0, 1}},
        {"all three", 3, 0, {0, 1, 2}},
        {"more asked than the level holds: the mean of those found", 5, 0, {0, 1, 2}},
        {"nearest first from the far end", 2, 2, {2, 1}},
        {"a capacity of 0", 0, 0, {}},
        {"a negative capacity", -2, 0, {}},
    };
    for (const BoxCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Platform::Vector3 source = boxes[c.nearBox] - Platform::Vector3(1.0f, 0.0f, 0.0f);
        Platform::Vector3 expected = source;
        // With no box expected the source stays the answer, which also keeps the mean below from
        // dividing by 0.
        if (!c.of.empty())
        {
            expected = Platform::Vector3();
            for (const int i : c.of)
            {
                expected = expected + boxes[i];
            }
            expected = expected / static_cast<float>(c.of.size());
        }
        const NearestBoxObstacleTarget target(c.capacity);
        const Platform::Vector3 place = target.GetTargetPosition(source);
        EXPECT_NEAR(place.x, expected.x, 1e-3f);
        EXPECT_NEAR(place.y, expected.y, 1e-3f);
        EXPECT_NEAR(place.z, expected.z, 1e-3f);
        // A turn of 90 degrees is used because an unturned source could not tell a passed-on
        // rotation from a default one.
        const Platform::Quaternion turned = Platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
        EXPECT_EQ(target.GetTargetRotation(turned), turned) << "the rotation is the source's";
    }
}

// Even with room for two boxes an empty level has nothing to average, so the source must come back
// exactly, and the log has to say why.
TEST_F(InGameCourseTargets, ALevelWithoutBoxObstaclesGivesTheSourceWithAWarning)
{
    VTHeroController& hero = Race({});
    const Platform::Vector3 source = hero.transform().Position();
    EXPECT_EQ(NearestBoxObstacleTarget(2).GetTargetPosition(source), source);
    EXPECT_TRUE(Logged(NearestBoxObstacleTarget::kLogTag, "no box obstacle"));
}

// One offset and facing. The yaw fields concern the rotation only, since the position is asked for
// without one.
struct OffsetCase
{
    const char* name;
    Platform::Vector3 offset;
    bool lookOtherSide;
    float yaw;         // of the source
    float expectedYaw; // of the target, in [0, 360)
};

// Facing the other way mirrors the yaw instead of adding half a turn: 90 becomes -90, read as 270,
// and 270 becomes 90. The last case tells the two apart, as 0 stays 0 where half a turn would give
// 180. The offset is added along the world's axes, whatever the source's yaw.
TEST_F(InGameCourseTargets, AnOffsetFromTheRunnerFacesTheRunnersWayOrTheOtherWay)
{
    VTHeroController& hero = Race({});
    const std::vector<OffsetCase> cases{
        {"beside it, same way", {3.0f, 0.0f, 0.0f}, false, 90.0f, 90.0f},
        {"behind it, facing back", {-2.0f, 0.5f, 0.0f}, true, 90.0f, 270.0f},
        {"facing back from the other side", {0.0f, 0.0f, 1.0f}, true, 270.0f, 90.0f},
        {"no yaw stays none", {1.0f, 0.0f, 0.0f}, true, 0.0f, 0.0f},
    };
    const Platform::Vector3 source = hero.transform().Position();
    for (const OffsetCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const FromLocalAgentTarget target(c.offset, c.lookOtherSide);
        EXPECT_EQ(target.GetTargetPosition(source), source + c.offset);
        const Platform::Vector3 euler =
            target.GetTargetRotation(Platform::Quaternion::Euler(0.0f, c.yaw, 0.0f)).EulerAngles();
        // Euler angles come back from a quaternion, so they are compared with a small tolerance;
        // the zero checks on x and z show that no tilt slips in.
        EXPECT_NEAR(euler.y, c.expectedYaw, 1e-2f);
        EXPECT_NEAR(euler.x, 0.0f, 1e-2f);
        EXPECT_NEAR(euler.z, 0.0f, 1e-2f);
    }
}

TEST_F(InGameCourseTargets, TheGridHighlightPoolsItsEffectOnceTheMatchHasLoadedAndShowsItAtItsTarget)
{
    const Data::EffectUIData* row = nullptr;
    // Finds the row by its path, so the test does not depend on the row's ID in the content set.
    for (const auto& [id, effect] : Data::DataManager::Instance().EffectUIData())
    {
        row = effect->Path == "ui/hud/HighlightGridEffectUI" ? effect.get() : row;
    }
    ASSERT_NE(row, nullptr) << "the content set has the course's grid highlight";
    auto screens = std::make_unique<Vantrel::Testing::ScreenManagerRoot>();
    Platform::GameObject& eye = Platform::GameObject::Create("Main Camera");
    // The tag marks this as the main camera. The test later projects the target's place through it
    // to learn where on the screen the effect should be.
    eye.SetTag(Platform::Camera::kMainCameraTag);
    Platform::Camera& camera = eye.AddComponent<Platform::Camera>();
    eye.transform().SetPosition(Platform::Vector3(0.0f, 4.0f, -25.0f));

    auto command = std::make_unique<HighlightGridCommand>();
    command->SetUIEffectId(row->ID);
    command->SetGridSize({4, 2});
    // The offset is the one added to the runner's position further down. The target is set before
    // any runner exists, so the place can only be worked out when the command executes.
    command->SetTarget(std::make_shared<FromLocalAgentTarget>(Platform::Vector3(3.0f, 1.0f, 0.0f), false));
    int completions = 0;
    command->Init();
    command->OnCompleted().Subscribe([&] { ++completions; });
    // Preloaded as the scenario starts, before the match's scene.
    command->Preload();
    // Asking twice before the scene comes must still lead to a single load. The missing "loaded
    // already" entry shows that the second request did not run a load of its own.
    command->Preload();
    VTHeroController& hero = Race({});
    // The match scene's load has run the loader once.
    ASSERT_GE(StepUntil([&] { return PoolManager::Instance().Exist(row->Path); }), 0);
    EXPECT_FALSE(Logged(HighlightGridCommand::kLogTag, "loaded already")) << "the two preloads loaded once";
    command->Preload();
    // Raises the scene-loaded event by hand, since no further scene comes in this test and a
    // preload does its work on that event.
    Core::SceneLoadingHandler::OnEverySceneLoaded().Invoke();
    Step();
    EXPECT_TRUE(Logged(HighlightGridCommand::kLogTag, "loaded already")) << "a later preload finds the pool";

    command->Execute();
    EXPECT_EQ(completions, 1) << "completes at once";
    const std::vector<Platform::GameObject*>* shown = PoolManager::Instance().GetActiveObjects(row->Path);
    ASSERT_NE(shown, nullptr);
    // The pool holds two copies, but one execution may bring only one of them into use.
    ASSERT_EQ(shown->size(), 1u) << "one copy of the two is shown";
    auto* grid = shown->front()->GetComponent<UI::HighlightGridEffectUI>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->EffectUIData(), row);
    // The scale is the grid size divided by 4 in x and y: a grid of 4 by 2 gives 1 and 0.5, while
    // z stays 1.
    EXPECT_EQ(grid->transform().LocalScale(), Platform::Vector3(1.0f, 0.5f, 1.0f)) << "a quarter of the grid";
    const Platform::Vector3 place = hero.transform().Position() + Platform::Vector3(3.0f, 1.0f, 0.0f);
    Step();
    // The effect lives in screen coordinates, so it is compared with the projected place and
    // allowed to be 2 off on each axis.
    EXPECT_NEAR(grid->transform().Position().x, camera.WorldToScreenPoint(place).x, 2.0f);
    EXPECT_NEAR(grid->transform().Position().y, camera.WorldToScreenPoint(place).y, 2.0f);

    // No row is expected under this ID. The command must log the failure and still complete,
    // because a scenario waiting for it would otherwise stop there.
    command->SetUIEffectId(987654);
    command->Execute();
    EXPECT_EQ(completions, 2) << "an unknown effect still lets the course go on";
    EXPECT_TRUE(Logged(HighlightGridCommand::kLogTag, "Can't find UI Effect with Id : 987654"));
    // Empties the pools before the screen root goes, so that no pooled effect is left behind when
    // the screens are gone.
    PoolManager::Instance().Clear();
    screens.reset();
}

} // namespace
} // namespace Vantrel::Engine::Testing
