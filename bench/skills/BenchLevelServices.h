#pragma once

#include "level/UserLevelData.h"
#include "levelobjects/build/ILevelBuildServices.h"

#include <memory>
#include <vector>

namespace Vantrel::Bench
{

// The level builder's services for a bench with no race around it: the level's own mode, spawn places in
// order from the first spawn point, and the checkpoints kept.
class BenchLevelServices final : public Engine::UserLevelEditor::ILevelBuildServices
{
public:
    void SetLevelMode(const std::shared_ptr<Engine::UserLevelEditor::UserLevelData>& level) override
    {
        _mode = level != nullptr ? level->ModeType : Engine::Data::ModeType::Main;
    }
    Engine::Data::ModeType Mode() const override { return _mode; }
    void SetCameraSpawnPoint(const Platform::Vector3&) override {}
    bool SetCheckPoints(const std::vector<Platform::Transform*>& checkPoints) override
    {
        _checkPoints = checkPoints;
        return true;
    }
    Platform::Transform* GetSpawnPoint(std::int32_t, std::uint8_t, Platform::Transform*,
                                       Platform::Transform* startingPoint,
                                       Platform::Transform* defaultSpawnPoint) override
    {
        return startingPoint != nullptr ? startingPoint : defaultSpawnPoint;
    }

private:
    Engine::Data::ModeType _mode = Engine::Data::ModeType::Main;
    std::vector<Platform::Transform*> _checkPoints;
};

} // namespace Vantrel::Bench
