/*
 * Drives the play-test's agents from the global agent list, which is read afresh on each call, so
 * no agent pointers are kept between calls. Both operations work on one ordering with the test
 * runner in front, and a respawn uses that ordering to match runners to the spawn point's
 * sub-points.
 */
#include "editor/EditorPlayTestRunners.h"

#include "editor/UserLevelEditorController.h"
#include "editor/kinds/SpawnPointLevelSave.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/IRunnerMotion.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Transform.h"

#include <variant>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

// The test runner first, then the bots in registration order.
std::vector<IAgent*> RunnersInSpawnOrder()
{
    std::vector<IAgent*> runners;
    IAgent* testRunner = EditorPlayTestRunners::TestRunner();
    if (testRunner != nullptr)
    {
        runners.push_back(testRunner);
    }
    for (IAgent* agent : AgentManager::AllAgents())
    {
        // The test runner is already in front; skipping it here keeps it from taking two
        // sub-points.
        if (agent != nullptr && agent != testRunner)
        {
            runners.push_back(agent);
        }
    }
    return runners;
}

} // namespace

IAgent* EditorPlayTestRunners::TestRunner()
{
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent != nullptr && agent->IsLocal())
        {
            return agent;
        }
    }
    return nullptr;
}

void EditorPlayTestRunners::SetControllable(bool controllable)
{
    for (IAgent* agent : RunnersInSpawnOrder())
    {
        agent->SetControllable(controllable);
    }
}

void EditorPlayTestRunners::RespawnTestCharacters()
{
    const InteractionLevelPlacement* spawn = _controller.SpawnPoint();
    if (spawn == nullptr)
    {
        return;
    }
    // The local copy must outlive record, which points into it.
    const AnyLevelSave values = spawn->GetData();
    const auto* record = std::get_if<SpawnPointLevelSave>(&values);
    if (record == nullptr)
    {
        return;
    }
    const std::vector<IAgent*> runners = RunnersInSpawnOrder();
    // Stops at the shorter list: with four sub-points, a fifth runner is left untouched.
    for (std::size_t i = 0; i < runners.size() && i < record->SubPoints.size(); ++i)
    {
        IAgent& runner = *runners[i];
        // Control is taken away before the move, and this method does not give it back.
        runner.SetControllable(false);
        // Sub-points are offsets in cells: spawn cell {10, 2} with sub-point {3, 0} gives the
        // centre of cell {13, 2}.
        Platform::Vector3 place =
            _controller.GridGeometry().GetCellCenter(spawn->Grid() + record->SubPoints[i]);
        place.y -= 0.5f;
        // A runner with a motion is moved through it; the transform is written directly only when
        // there is none.
        if (IRunnerMotion* motion = runner.Motion())
        {
            motion->TeleportTo(place);
        }
        else
        {
            runner.AgentTransform().SetPosition(place);
        }
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
