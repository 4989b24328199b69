#pragma once

#include "level/RailObjectMode.h"
#include "level/UserInteractionRailSave.h"
#include "levelobjects/rail/RailObjectInfo.h"
#include "levelobjects/rail/StartObjectInfo.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/NetworkRunner.h"
#include "platform/render/LineRenderer.h"

#include <vector>

namespace Vantrel::Engine
{

class IRailNetwork;
class InteractionRailManager;

// A straight track from a start cell to an end cell. The objects the level put on its centre cell slide
// along it at PatrolSpeed cells per second once it starts: from its midpoint, then whole passes between the
// ends, going on to a rail that continues where a pass ends. A rider's place is a function of the session
// time alone (see RailPass); a platform rider moves with its colliders at the simulation time and draws at
// the render time, any other rider is only drawn.
class InteractionRail : public Platform::Cloneable<InteractionRail, Platform::Behaviour>,
                        public LevelObjects::IInteractionObject,
                        public LevelObjects::IGridObject,
                        public LevelObjects::IFromInteractionSave<UserLevelEditor::UserInteractionRailSave>
{
public:
    static constexpr float PatrolSpeed = 4.0f;

    InteractionRail() = default;
    InteractionRail(const InteractionRail& other)
        : Cloneable(other), LevelObjects::IInteractionObject(), LevelObjects::IGridObject(),
          LevelObjects::IFromInteractionSave<UserLevelEditor::UserInteractionRailSave>(), _grid(other._grid),
          _railLine(other._railLine), _endPoint(other._endPoint)
    {
    }

    void SetUserData(const UserLevelEditor::UserInteractionRailSave& save) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    void SetManager(InteractionRailManager* manager);
    Platform::Vector2Int Grid() const override { return _grid; }

    const Platform::Vector2Int& StartGrid() const { return _startGrid; }
    const Platform::Vector2Int& EndGrid() const { return _nextGrid; }
    // Seconds of one pass; 0 for a rail whose end is its start.
    float PatrolTime() const { return _patrolTime; }
    bool IsRailEnabled() const { return _isRailEnabled; }
    // Per axis (start + end) / 2, truncated toward zero.
    Platform::Vector2Int GetCenter() const;
    bool IsOnRail(const Platform::Vector2Int& cell) const;

    // Puts an object on the rail (once per object; a second time is refused with an error).
    void AddStartObject(Platform::GameObject& target, RailObjectMode mode);
    void ClearStartObjects();
    const std::vector<StartObjectInfo>& StartObjects() const { return _startObjects; }
    // Stops the rail and puts its objects back where the level placed them.
    void ResetRail();
    // Starts every object at the midpoint as of `time` (session seconds).
    void StartRail(float time);

    // Platforms (and their colliders) to their places at the simulation time.
    void UpdateInteractionRail(float time);
    // Drawn bodies, and the riders that are no platforms, to their places at the render time.
    void RenderInteractionRail(float time);

    // P + u × D for the pass, u its share done (reversed for Reversed), clamped to [0, 1]; P on a rail
    // without length.
    Platform::Vector3 GetTargetPosition(const RailObjectInfo& info, float time) const;
    // Where the start object `index` is at `time` (where it was put before the rail starts).
    Platform::Vector3 PositionOf(std::size_t index, float time) const;
    // The first pass of the rail's riders.
    RailObjectInfo FirstPass(RailObjectMode mode) const;

protected:
    void OnCloned(const Platform::CloneMap& map) override
    {
        _railLine = map.Map(_railLine);
        _endPoint = map.Map(_endPoint);
    }

private:
    const IRailNetwork& Network() const;
    void PutBack();

    Platform::Vector2Int _grid{1, 1};
    Platform::Ref<Platform::LineRenderer> _railLine;
    Platform::Ref<Platform::Transform> _endPoint;
    bool _isRailEnabled = false;
    Platform::Vector2Int _startGrid;
    Platform::Vector2Int _nextGrid;
    float _patrolTime = 0.0f;
    float _startTime = 0.0f;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    Platform::Ref<InteractionRailManager> _manager;
    std::vector<StartObjectInfo> _startObjects;

    VANTREL_FIELD_NAMED(InteractionRail, _grid, "grid");
    VANTREL_FIELD_NAMED(InteractionRail, _railLine, "railLine");
    VANTREL_FIELD_NAMED(InteractionRail, _endPoint, "endPoint");
};

} // namespace Vantrel::Engine
