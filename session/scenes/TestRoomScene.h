#pragma once

#include "session/scenes/LevelSpawnableSceneBase.h"

#include <cstdint>
#include <memory>

namespace Vantrel::VTDebug
{
class TestRoomData;
}

namespace Vantrel::Engine
{

// The handler of the development test room ("TestRoom"): one runner tried out on a level whose content the
// settings asset (TestRoomData) names. Its preload downloads that content; its load builds no level, loads
// no atlases and registers no screens; it spawns only the local runner, points the follow camera at it once
// every peer has loaded, and can reload its level on demand. Leaving it only clears the scene-object pools.
class TestRoomScene : public LevelSpawnableSceneBase
{
public:
    using LevelSpawnableSceneBase::LevelSpawnableSceneBase;

    Platform::Routine Init() override;
    void NetworkSpawnReady() override;
    Platform::Task<void> LoadUIObjects() override;
    void Release() override;
    std::int32_t TotalLoadCount() override;
    Platform::Task<void> Load() override;
    Platform::Routine PreLoad() override;
    Platform::Routine SwitchScene() override;
    Platform::Routine SwitchScenePost() override;

    // Nothing is built: the level's content arrives with the preload's download.
    Platform::Task<void> LoadLevelData();
    // The preload again, then the level load (not waited for).
    Platform::Routine ReloadTrack();

    void SetTestRoomData(std::shared_ptr<VTDebug::TestRoomData> data) { _testRoomData = std::move(data); }
    const std::shared_ptr<VTDebug::TestRoomData>& TestRoomData() const { return _testRoomData; }

private:
    std::shared_ptr<VTDebug::TestRoomData> _testRoomData;
};

} // namespace Vantrel::Engine
