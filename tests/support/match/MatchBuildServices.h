#pragma once

// What the level builder reaches in the match fixture: the fixture's mode rules choose the spawn points, and
// the built checkpoints go to the state authority's checkpoint manager, which ranks the race (the level is
// built once per process; the checkpoint manager adopts the checkpoint objects, so only one copy of the race
// world can hold them).

#include "data/tables/ModeType.h"
#include "hero/world/CheckPointManager.h"
#include "level/UserLevelData.h"
#include "levelobjects/build/ILevelBuildServices.h"
#include "modes/GameModeManager.h"
#include "platform/engine/Transform.h"
#include "platform/net/PlayerRef.h"

#include <memory>
#include <vector>

namespace Vantrel::Engine::Testing
{

class MatchBuildServices final : public UserLevelEditor::ILevelBuildServices
{
public:
    explicit MatchBuildServices(GameModeManager& modes) : _modes(modes) {}

    // The match's mode is the room's (the test's choice); the level record is kept.
    void SetLevelMode(const std::shared_ptr<UserLevelEditor::UserLevelData>& level) override
    {
        _level = level;
    }
    Data::ModeType Mode() const override { return _modes.Mode(); }
    void SetCameraSpawnPoint(const Platform::Vector3& position) override { cameraPoint = position; }
    bool SetCheckPoints(const std::vector<Platform::Transform*>& checkPoints) override
    {
        _checkPoints = checkPoints;
        if (_receiver != nullptr)
        {
            _receiver->SetCheckPoints(_checkPoints);
        }
        return true;
    }
    Platform::Transform* GetSpawnPoint(std::int32_t playerId, std::uint8_t rank, Platform::Transform* pool,
                                       Platform::Transform* startingPoint,
                                       Platform::Transform* defaultSpawnPoint) override
    {
        return _modes.GetSpawnPoint(Platform::Net::PlayerRef::FromPlayerId(playerId), rank, pool,
                                    startingPoint, defaultSpawnPoint);
    }

    // The state authority's checkpoint manager takes the built checkpoints (now, or when they are built).
    void SetReceiver(CheckPointManager& receiver)
    {
        _receiver = &receiver;
        if (!_checkPoints.empty())
        {
            receiver.SetCheckPoints(_checkPoints);
        }
    }

    const std::vector<Platform::Transform*>& CheckPoints() const { return _checkPoints; }
    const std::shared_ptr<UserLevelEditor::UserLevelData>& Level() const { return _level; }

    Platform::Vector3 cameraPoint;

private:
    GameModeManager& _modes;
    std::shared_ptr<UserLevelEditor::UserLevelData> _level;
    std::vector<Platform::Transform*> _checkPoints;
    CheckPointManager* _receiver = nullptr;
};

} // namespace Vantrel::Engine::Testing
