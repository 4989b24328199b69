#pragma once

#include "levelobjects/build/ILevelBuildServices.h"
#include "platform/engine/Scene.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The level builder's services in a scene: the level goes to the match's level services (MapUtils), the
// mode is the mode manager's (Main without one), the follow camera is the scene's camera manager (when
// there is one), the checkpoints go to the scene's ILevelCheckPoints component (an inactive one included),
// and a player's place is the mode rules' choice (GameModeManager::GetSpawnPoint); without mode rules it is
// the starting point's child point of the rank (ranks past them wrap), else the starting point, else the
// scene's default spawn point.
class SceneLevelBuildServices final : public ILevelBuildServices
{
public:
    // The services of the level built in `scene`.
    explicit SceneLevelBuildServices(Platform::Scene scene) : _scene(scene) {}
    // As above; the checkpoint receiver is not looked for in the trees `builtPools` names (the level's
    // pools, which hold none).
    SceneLevelBuildServices(Platform::Scene scene,
                            std::function<std::vector<const Platform::GameObject*>()> builtPools)
        : _scene(scene), _builtPools(std::move(builtPools))
    {
    }

    void SetLevelMode(const std::shared_ptr<UserLevelData>& level) override;
    Data::ModeType Mode() const override;
    void SetCameraSpawnPoint(const Platform::Vector3& position) override;
    bool SetCheckPoints(const std::vector<Platform::Transform*>& checkPoints) override;
    Platform::Transform* GetSpawnPoint(std::int32_t playerId, std::uint8_t rank,
                                       Platform::Transform* spawnPointPool,
                                       Platform::Transform* startingPoint,
                                       Platform::Transform* defaultSpawnPoint) override;

private:
    Platform::Scene _scene;
    std::function<std::vector<const Platform::GameObject*>()> _builtPools;
};

} // namespace Vantrel::Engine::UserLevelEditor
