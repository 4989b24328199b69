#pragma once

#include "platform/engine/Ref.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/ingame/SpawnTarget.h"
#include "tutorial/ingame/TutorialAgentSpawnData.h"

#include <cstdint>
#include <memory>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine::Tutorial::InGame
{

// Spawns the course's dummy runner beside the local runner, on the session's server: a bot's player entry
// and record for the player id after the local player's, and its runner of the spawn data's hero, skin and
// level at the target's place and turn, with full hit points. Completes once the runner has spawned; asked
// elsewhere (no session, not its server, no launcher, runner spawner or local runner) it spawns nothing and
// completes with a warning, so the course goes on. A cancelled run does not complete.
class SpawnDummyAgentCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "SpawnDummyAgentCommand";
    // Every slot of the dummy's deck.
    static constexpr std::int32_t kDeckItemId = 20001;

    const std::shared_ptr<const SpawnTarget>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<const SpawnTarget> target) { _target = std::move(target); }
    const TutorialAgentSpawnData& SpawnData() const { return _spawnData; }
    void SetSpawnData(const TutorialAgentSpawnData& data) { _spawnData = data; }

    void Execute() override;
    void Cancel() override;

private:
    void GiveUp(const char* why);

    std::shared_ptr<const SpawnTarget> _target;
    TutorialAgentSpawnData _spawnData;
    Platform::Ref<Platform::GameObject> _anchor;
    // The current run's: a spawn that ends after a cancel or a later run finds it changed.
    std::shared_ptr<int> _run;
};

} // namespace Vantrel::Engine::Tutorial::InGame
