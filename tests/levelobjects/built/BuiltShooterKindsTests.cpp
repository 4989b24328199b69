// A level file holding windmills, switches, pressure plates, path blockers with their line, a laser and a
// projectile shooter, written and read back as a file and built by the match scene's own level spawner:
// each object is placed from its theme entry and registered with the networked manager of its kind that the
// match scene's race world holds.

#include "level/PathBlockerConnection.h"
#include "level/UserLevelData.h"
#include "level/UserThemeFolder.h"
#include "levelobjects/build/LevelSpawner.h"
#include "levelobjects/laser/LaserEffectManager.h"
#include "levelobjects/shooter/ProjectileShooterManager.h"
#include "levelobjects/switch/GroupInteractionManager.h"
#include "levelobjects/switch/PressurePlate.h"
#include "levelobjects/switch/VTPathBlockerLine.h"
#include "levelobjects/switch/VTPathBlockerPoint.h"
#include "levelobjects/switch/VTSwitchObject.h"
#include "levelobjects/windmill/WindmillManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "session/scenes/MatchScenePrefabs.h"
#include "tests/hero/runner/RunnerSessionSupport.h"
#include "tests/support/match/MatchLevelFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace Vantrel::Engine::Testing
{
namespace
{
using Platform::Net::GameMode;
using UserLevelEditor::Grid;
using UserLevelEditor::UserLevelData;

// Level() describes the objects and passes them through a real level file, Finish() drives the
// build to its end, and the test then reads the result back through the managers. The cells, group
// ids and signal types chosen in Level() are the numbers the expectations rest on, so a change
// there has to be followed in the test.
class BuiltShooterKinds : public RunnerSession
{
protected:
    // The level as a level file in the fixture's folder, read back.
    std::shared_ptr<UserLevelData> Level() const
    {
        std::shared_ptr<UserLevelData> level = MatchLevelFile::FirstSteps();
        level->GoalAreaSaves = std::nullopt;
        // The two differ in cell and trigger mode; both have to appear in the manager's count of
        // 2.
        level->WindmillSaves = std::vector<UserLevelEditor::UserWindmillSave>(2);
        (*level->WindmillSaves)[0].Grid = Grid(10, 3);
        (*level->WindmillSaves)[1].Grid = Grid(14, 3);
        (*level->WindmillSaves)[1].IsTriggerAction = true;
        level->SwitchSaves = std::vector<UserLevelEditor::UserSwitchSave>(1);
        (*level->SwitchSaves)[0].Grid = Grid(18, 1);
        (*level->SwitchSaves)[0].GroupID = 2;
        level->PressurePlateSaves = std::vector<UserLevelEditor::UserPressurePlateSave>(1);
        (*level->PressurePlateSaves)[0].Grid = Grid(20, 1);
        (*level->PressurePlateSaves)[0].GroupID = 2;
        // The two ends disagree: the start is Negative in group 2, the end keeps its default
        // signal type in group 9. That is what lets the test tell which end the built line takes
        // its settings from.
        level->PathBlockerSaves = std::vector<UserLevelEditor::UserPathBlockerSave>(2);
        (*level->PathBlockerSaves)[0].Grid = Grid(24, 2);
        (*level->PathBlockerSaves)[0].GroupID = 2;
        (*level->PathBlockerSaves)[0].SignalType = SignalType::Negative;
        (*level->PathBlockerSaves)[1].Grid = Grid(24, 6);
        (*level->PathBlockerSaves)[1].GroupID = 9;
        // A connection names its ends by cell, so these two grids have to match the path blockers
        // above, start first.
        level->PathBlockerConnections = std::vector<UserLevelEditor::PathBlockerConnection>(1);
        (*level->PathBlockerConnections)[0].StartGrid = Grid(24, 2);
        (*level->PathBlockerConnections)[0].EndGrid = Grid(24, 6);
        level->LaserSaves = std::vector<UserLevelEditor::UserLaserSave>(1);
        (*level->LaserSaves)[0].Grid = Grid(30, 5);
        (*level->LaserSaves)[0].StartAngle = 90.0f;
        return MatchLevelFile::RoundTrip(*level, _root);
    }

    // Steps the session until the task completes, since the build advances with the frames as well
    // as with the content workers. It gives up after 20000 rounds, each with a sleep of at least a
    // millisecond, so a stuck build fails after twenty seconds or more instead of hanging. The
    // return type has to be void for ASSERT_TRUE to compile here.
    template <class Task> void Finish(Task& task)
    {
        for (int i = 0; i < 20000 && !task.IsCompleted(); ++i)
        {
            Step();
            // A task completed by this very step ends the loop without another sleep.
            if (!task.IsCompleted())
            {
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(1)); // the content workers read the theme
            }
        }
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();
    }
};

TEST_F(BuiltShooterKinds, TheMatchScenesSpawnerBuildsTheKindsAndRegistersThemWithTheScenesManagers)
{
    StartRunner(GameMode::Host, true);
    UserLevelEditor::UserThemeFolder::Load(*_content, VANTREL_THEMES_DIR);
    Platform::SceneManager::RegisterScene("Level", &MatchScenePrefabs::BuildScene);
    Platform::SceneManager::LoadScene("Level", Platform::LoadSceneMode::Additive);
    // Gives the scene a few steps to come up before the spawner is looked up in it.
    Step(4);
    auto* spawner = Platform::Object::FindObjectOfType<UserLevelEditor::LevelSpawner>();
    ASSERT_NE(spawner, nullptr);
    // Held in a variable because Finish takes the task by non-const reference.
    auto build = spawner->BuildLevel(Level());
    Finish(build);

    auto* windmills = Platform::Object::FindObjectOfType<LevelObjects::WindmillManager>();
    ASSERT_NE(windmills, nullptr) << "the race world holds the windmills' manager";
    EXPECT_EQ(windmills->Count(), 2);

    auto* groups = Platform::Object::FindObjectOfType<LevelObjects::GroupInteractionManager>();
    ASSERT_NE(groups, nullptr);
    const auto receivers = groups->Receivers(2);
    ASSERT_EQ(receivers.size(), 3u) << "the switch, the plate and the line of group 2";
    // In the order their builds finished, which the content workers decide.
    const auto first = [&]<class T>(T*) -> T*
    {
        // The lambda's argument only serves to deduce T, so the null pointers passed below are
        // never dereferenced. Picking by dynamic_cast makes the check independent of the
        // receivers' order.
        for (auto* receiver : receivers)
        {
            if (auto* found = dynamic_cast<T*>(receiver))
            {
                return found;
            }
        }
        return nullptr;
    };
    EXPECT_NE(first(static_cast<LevelObjects::VTSwitchObject*>(nullptr)), nullptr);
    EXPECT_NE(first(static_cast<LevelObjects::PressurePlate*>(nullptr)), nullptr);
    auto* line = first(static_cast<LevelObjects::VTPathBlockerLine*>(nullptr));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetSignalType(), SignalType::Negative) << "the start point's signal type";
    EXPECT_FALSE(line->IsBlocking()) << "a Negative line is open while the group is released";
    EXPECT_TRUE(groups->Receivers(9).empty()) << "the end point's group is not consulted";
    // Three receivers but two senders: the switch and the plate count as both, while the line only
    // listens.
    EXPECT_EQ(groups->SenderCount(2), 2u);
    // The end point is still built as an object at its own cell, although its group 9 received
    // nothing.
    Platform::Transform* point = spawner->FindInteraction(Grid(24, 6));
    ASSERT_NE(point, nullptr);
    EXPECT_NE(point->gameObject().GetComponent<LevelObjects::VTPathBlockerPoint>(), nullptr);

    auto* lasers = Platform::Object::FindObjectOfType<LevelObjects::LaserEffectManager>();
    ASSERT_NE(lasers, nullptr);
    ASSERT_EQ(lasers->Count(), 1u);
    ASSERT_NE(lasers->Find({30, 5}), nullptr) << "a laser is keyed by its record's cell";
    // The StartAngle of 90 degrees comes out as an aim along positive x; the tolerance allows for
    // float rounding.
    EXPECT_NEAR(lasers->Find({30, 5})->Aim().x, 1.0f, 1e-5f);
    // Only the manager's presence is checked here, not a count of shooters.
    EXPECT_NE(Platform::Object::FindObjectOfType<LevelObjects::ProjectileShooterManager>(), nullptr);
}

} // namespace
} // namespace Vantrel::Engine::Testing
