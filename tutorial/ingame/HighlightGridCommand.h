#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/math/Vector2Int.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"
#include "tutorial/ingame/InGamePreload.h"
#include "tutorial/ingame/SpawnTarget.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine::Tutorial::InGame
{

// Shows the grid highlight screen effect of a block of cells over a place its spawn target takes from the
// local runner's; completes at once (with a warning when there is no runner, target or pooled effect). How
// long the effect stays is the effect row's life. Its preload pools two copies of the effect in the match.
class HighlightGridCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "HighlightGridCommand";
    // The copies of the effect's pool.
    static constexpr int kPoolSize = 2;

    int UIEffectId() const { return _uiEffectId; }
    void SetUIEffectId(int id) { _uiEffectId = id; }
    const std::shared_ptr<const SpawnTarget>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<const SpawnTarget> target) { _target = std::move(target); }
    const Platform::Vector2Int& GridSize() const { return _gridSize; }
    void SetGridSize(const Platform::Vector2Int& size) { _gridSize = size; }

    void Preload() override { _preload.Preload(); }
    void Execute() override;

    // Pools a loaded copy of the effect: a screen effect under the screen manager's centre layer, anything
    // else among the scene's effect pools; a missing copy is only logged.
    static void MakePool(const std::string& effectPath, Platform::GameObject* effectReference);

private:
    Platform::Task<void> Load(Platform::CancellationToken token);

    int _uiEffectId = 0;
    std::shared_ptr<const SpawnTarget> _target;
    Platform::Vector2Int _gridSize{1, 1};
    InGamePreload _preload{[this]
                           {
                               Platform::Task<void> load = Load(_load.Restart());
                               load.Forget();
                           }};
    // Ends a load still going when the command goes.
    PendingWait _load;
};

} // namespace Vantrel::Engine::Tutorial::InGame
