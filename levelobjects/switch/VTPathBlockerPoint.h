#pragma once

#include "level/UserPathBlockerSave.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "levelobjects/registry/IPathBlockerPoint.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Vantrel::Engine::LevelObjects
{

// An end point of a path blocker: the group whose signal its lines answer and how (its signal type). Its
// joint model fits itself to the ground beside it when the record is applied: hidden with ground on both
// sides or on neither, turned half round with ground on its left only.
class VTPathBlockerPoint final : public Platform::Cloneable<VTPathBlockerPoint>,
                                 public IGridObject,
                                 public IInteractionObject,
                                 public IFromInteractionSave<UserLevelEditor::UserPathBlockerSave>,
                                 public IPathBlockerPoint
{
public:
    static constexpr float ProbeRadius = 0.25f;
    static constexpr int MaxProbeColliders = 10;

    VTPathBlockerPoint() = default;
    VTPathBlockerPoint(const VTPathBlockerPoint& other)
        : Cloneable(other), IGridObject(), IInteractionObject(), IFromInteractionSave(), IPathBlockerPoint(),
          _joint(other._joint), _grid(other._grid)
    {
    }

    // Group and signal type; then the joint is fitted (the point stands at its place by then).
    void SetUserData(const UserLevelEditor::UserPathBlockerSave& save) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { (void)session; }
    Platform::Vector2Int Grid() const override { return _grid; }
    int GetGroupID() const override { return _groupID; }
    SignalType GetSignalType() const override { return _signalType; }

    // Some collider of the layer "Ground" overlaps the small sphere at the point's position plus `direction`.
    bool IsGroundOccupied(const Platform::Vector3& direction) const;
    Platform::Transform* Joint() const { return _joint.Get(); }

protected:
    void OnCloned(const Platform::CloneMap& map) override { _joint = map.Map(_joint); }

private:
    void FitJoint();

    int _groupID = 0;
    SignalType _signalType = SignalType::Positive;
    Platform::Ref<Platform::Transform> _joint;
    Platform::Vector2Int _grid{1, 1};

    VANTREL_FIELD_NAMED(VTPathBlockerPoint, _joint, "joint");
    VANTREL_FIELD_NAMED(VTPathBlockerPoint, _grid, "grid");
};

} // namespace Vantrel::Engine::LevelObjects
