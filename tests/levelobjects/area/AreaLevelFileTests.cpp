// Touch areas and trigger rectangles from a level file: the fixture's level with the kinds added, written to
// a level file, read back and built by the real level builder with the managers in the scene; then runners
// on Bullet meet what was built.

#include "levelobjects/area/TeleportAreaManager.h"
#include "levelobjects/area/VTDeadArea.h"
#include "levelobjects/area/VTSmallBoostPad.h"
#include "levelobjects/area/VTTeleportArea.h"
#include "levelobjects/trigger/TriggerArea.h"
#include "levelobjects/trigger/TriggerManager.h"
#include "levelobjects/trigger/TutorialTrigger.h"
#include "levelobjects/trigger/TutorialTriggerManager.h"
#include "tests/levelobjects/area/AreasFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace LevelObjects;
using Platform::Vector3;
using UserLevelEditor::Grid;

class AreaLevelFileTest : public AreasFixture
{
protected:
    // Gives null both for a cell where nothing was built and for an object without a T, so a null
    // result does not tell the two apart.
    template <class T> T* BuiltAt(Grid cell)
    {
        Platform::Transform* placed = _level.Spawner->FindInteraction(cell);
        return placed != nullptr ? placed->gameObject().GetComponent<T>() : nullptr;
    }

    // Adds up the count over the managers of all peers. An area registered with one peer counts 1,
    // and a second registration on another peer would show as 2.
    template <class TManager> std::size_t Registered(std::size_t (TManager::*count)() const)
    {
        std::size_t n = 0;
        for (NetworkRunner* peer : Peers())
        {
            n += (On<TManager>(*peer, _managersId)->*count)();
        }
        return n;
    }
};

// First checks what the builder made of the records, then lets two runners touch the teleport and
// the dead area. The order matters, since the later steps use the areas found by the earlier ones.
TEST_F(AreaLevelFileTest, EveryAreaKindOfALevelFileIsBuiltRegisteredAndActsOnTheRunners)
{
    auto level = MatchLevelFile::FirstSteps();
    // The areas lie in row 1 at columns 12 to 30 with gaps between them, so a runner moved onto
    // one does not touch the next.
    level->DeathBlockSaves = std::vector<UserLevelEditor::UserDeathBlockSave>(1);
    (*level->DeathBlockSaves)[0].Grid = Grid(12, 1);
    // 45 degrees is a diagonal, so the pad must show its diagonal arrow below.
    level->SmallBoostPadSaves = std::vector<UserLevelEditor::UserSmallBoostPadSave>(1);
    (*level->SmallBoostPadSaves)[0].Grid = Grid(14, 1);
    (*level->SmallBoostPadSaves)[0].Angle = 45.0f;
    (*level->SmallBoostPadSaves)[0].BoostType = SmallBoostType::Fast;
    // The two records differ in their cells alone. The connection decides the roles: its first
    // cell becomes the entrance, its second the exit.
    level->TeleportAreaSaves = std::vector<UserLevelEditor::UserTeleportAreaSave>(2);
    (*level->TeleportAreaSaves)[0].Grid = Grid(16, 1);
    (*level->TeleportAreaSaves)[1].Grid = Grid(22, 1);
    level->TeleportAreaConnections =
        std::vector<UserLevelEditor::TeleportAreaConnection>{{Grid(16, 1), Grid(22, 1)}};
    // Only the width is set. The scale of (2, 1, 1) expected below therefore also checks that the
    // height defaults to 1.
    level->TriggerAreaSaves = std::vector<UserLevelEditor::UserTriggerAreaSave>(1);
    (*level->TriggerAreaSaves)[0].Grid = Grid(26, 1);
    (*level->TriggerAreaSaves)[0].TriggerID = 3;
    (*level->TriggerAreaSaves)[0].Width = 2;
    level->TutorialTriggerSaves = std::vector<UserLevelEditor::UserTutorialTriggerSave>(1);
    (*level->TutorialTriggerSaves)[0].Grid = Grid(30, 1);
    // The level and the deferral are set before StartAreas, which leaves the building to the
    // BuildLevel call after it.
    levelData = level;
    deferLevelBuild = true;
    StartAreas(GameMode::Host, 1, 0, Data::ModeType::Main, false);
    BuildLevel();

    ASSERT_NE(BuiltAt<VTDeadArea>(Grid(12, 1)), nullptr);
    VTSmallBoostPad* pad = BuiltAt<VTSmallBoostPad>(Grid(14, 1));
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->ShowsDiagonalArrow());
    EXPECT_EQ(pad->BoostType(), SmallBoostType::Fast);
    VTTeleportArea* entrance = BuiltAt<VTTeleportArea>(Grid(16, 1));
    VTTeleportArea* exit = BuiltAt<VTTeleportArea>(Grid(22, 1));
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(entrance->IsExit());
    EXPECT_TRUE(exit->IsExit());
    EXPECT_LT((entrance->TargetPosition() - exit->transform().Position()).Magnitude(), 1e-3f)
        << "the entrance sends to the centre of its exit's cell";
    // Both ends of the connection are registered, not just the entrance.
    EXPECT_EQ(Registered<TeleportAreaManager>(&TeleportAreaManager::Count), 2u);
    TriggerArea* trigger = BuiltAt<TriggerArea>(Grid(26, 1));
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->TriggerID(), 3);
    EXPECT_EQ(trigger->transform().LocalScale(), Vector3(2.0f, 1.0f, 1.0f));
    EXPECT_EQ(Registered<TriggerManager>(&TriggerManager::TriggerAreaCount), 1u);
    EXPECT_NE(BuiltAt<TutorialTrigger>(Grid(30, 1)), nullptr);
    EXPECT_EQ(Registered<TutorialTriggerManager>(&TutorialTriggerManager::TutorialTriggerCount), 1u);

    RunRace();
    PrepareRunners();
    // Two different runners, so that the teleport and the kill do not act on the same one.
    const PlayerRef traveller = HumanRefs().front();
    const PlayerRef victim = HumanRefs().back();
    MoveTo(traveller, entrance->transform().Position() - Vector3(0.0f, 0.4f, 0.0f));
    // StepUntil gives a negative number when its steps run out, hence the comparison with 0.
    ASSERT_GE(StepUntil([&] { return entrance->Teleported() == 1; }, 30), 0);
    Step(5);
    // Only x is compared, as the runner can still be falling or settling after the jump.
    EXPECT_LT(std::fabs(RunnerOf(traveller).transform().Position().x - exit->transform().Position().x), 1.0f);
    MoveTo(victim, BuiltAt<VTDeadArea>(Grid(12, 1))->transform().Position() - Vector3(0.0f, 0.4f, 0.0f));
    ASSERT_GE(StepUntil([&] { return BuiltAt<VTDeadArea>(Grid(12, 1))->Kills() == 1; }, 30), 0);
}

} // namespace
} // namespace Vantrel::Engine::Testing
