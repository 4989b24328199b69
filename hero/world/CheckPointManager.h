#pragma once

#include "hero/ICheckPointManager.h"
#include "match/core/levelobjects/build/ILevelCheckPoints.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"
#include "platform/net/PlayerRef.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

class CheckPoint;
class IAgent;

// The match scene's checkpoint chain and live ranking. While the match counts down or runs, the state
// authority advances the runners along the chain every tick, sorts the agent registry's own list into race
// order and writes each runner's rank and each player's last rank; every peer keeps the optional markers and
// direction arrows of its own runner. Registers itself as the process's checkpoint manager while it exists.
class CheckPointManager final
    : public Platform::Cloneable<CheckPointManager, Platform::Net::NetworkBehaviour>,
      public ICheckPointManager,
      public UserLevelEditor::ILevelCheckPoints
{
public:
    using PlayerRef = Platform::Net::PlayerRef;

    // The leader at the last rank update.
    Platform::Net::Networked<PlayerRef> FirstAgent{this, "FirstAgent",
                                                   &CheckPointManager::OnFirstAgentChanged};

    CheckPointManager() = default;
    CheckPointManager(const CheckPointManager& other);
    ~CheckPointManager() override;

    static CheckPointManager* Instance() { return _instance; }

    // Adopts the level's checkpoint objects in chain order, each sized from its trigger box (one without a
    // CheckPoint gets one); the level builder hands them over once the level's checkpoints are placed.
    void SetCheckPoints(const std::vector<Platform::Transform*>& transforms) override;
    std::int32_t CheckPointCount() const { return static_cast<std::int32_t>(_checkPoints.size()); }
    const std::vector<CheckPoint*>& CheckPoints() const { return _checkPoints; }
    // The nearest checkpoint's index (the earliest of equally near ones); 0 without checkpoints.
    std::int32_t GetClosestCheckPointIndex(const Platform::Vector3& position) const override;

    // State authority: the ranking step of one tick.
    void UpdateRank();
    // The runner ranked last at the last rank update (state authority only).
    PlayerRef LastAgent() const { return _lastAgent; }

    // Where adopted checkpoints are placed (this object when unset).
    void SetCheckPointRoot(Platform::Transform* root) { _checkPointRoot = root; }
    // The templates of the local runner's markers and direction arrows.
    void SetMarkerTemplates(Platform::GameObject* current, Platform::GameObject* next);
    void SetArrowTemplates(Platform::GameObject* current, Platform::GameObject* next);
    bool ShowCheckpointMarkers = false;
    std::int32_t LastLocalCheckpointIndex() const { return _lastLocalCheckpointIndex; }
    Platform::GameObject* CurrentMarker(PlayerRef player) const;
    Platform::GameObject* NextMarker(PlayerRef player) const;
    Platform::GameObject* CurrentArrow() const { return _currentArrow; }
    Platform::GameObject* NextArrow() const { return _nextArrow; }

    void Spawned() override;
    void FixedUpdateNetwork() override;
    void Render() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFirstAgentChanged();
    void UpdateCheckpointMarker();
    void UpdateCheckpointDir();
    IAgent* LocalAgent() const;
    void PlaceMarker(std::map<PlayerRef, Platform::GameObject*>& markers,
                     Platform::GameObject* markerTemplate, PlayerRef player, const CheckPoint& at);
    Platform::GameObject* PlaceArrow(Platform::GameObject* arrow, Platform::GameObject* arrowTemplate,
                                     IAgent& local, const CheckPoint& at);

    static inline CheckPointManager* _instance = nullptr;

    std::vector<CheckPoint*> _checkPoints;
    Platform::Transform* _checkPointRoot = nullptr;
    PlayerRef _lastAgent;
    std::int32_t _lastLocalCheckpointIndex = -1;
    Platform::GameObject* _currentMarkerTemplate = nullptr;
    Platform::GameObject* _nextMarkerTemplate = nullptr;
    Platform::GameObject* _currentArrowTemplate = nullptr;
    Platform::GameObject* _nextArrowTemplate = nullptr;
    std::map<PlayerRef, Platform::GameObject*> _currentMarkers;
    std::map<PlayerRef, Platform::GameObject*> _nextMarkers;
    Platform::GameObject* _currentArrow = nullptr;
    Platform::GameObject* _nextArrow = nullptr;
};

} // namespace Vantrel::Engine
