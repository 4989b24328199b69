#pragma once

#include "level/SignalType.h"
#include "levelobjects/registry/IPathBlockerLine.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"

namespace Vantrel::Engine::LevelObjects
{

class GroupInteractionManager;

// The barrier between two path-blocker points: a beam stretched from its start point's cell to its end
// point's. A Positive beam blocks while its group's signal is on (released) and opens while the group is
// pressed; a Negative one the other way round. Every peer changes its beams when the group manager's call
// arrives.
class VTPathBlockerLine final : public Platform::Cloneable<VTPathBlockerLine>, public IPathBlockerLine
{
public:
    static constexpr const char* AnimTriggerOn = "On";
    static constexpr const char* AnimTriggerOff = "Off";

    VTPathBlockerLine() = default;
    VTPathBlockerLine(const VTPathBlockerLine& other);

    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    // Stores the manager and joins its list of the beam's current group.
    void SetManager(IGroupReceivers& manager) override;
    // Group and signal type; turned and stretched toward the end (world position); signal on.
    void SetConnection(int groupId, SignalType signalType, const Platform::Vector3& end) override;

    void InitializeReceiver() override;
    void EnableReceiver() override {}
    void UpdateReceiver() override {}
    void ChangeGroupEvent(bool state) override { ChangeBlockerMode(state); }

    // The barrier as the signal type and signal say.
    void SetBlockerStateBySignalType(SignalType signalType, bool isBlockerOn);

    int GroupID() const { return _groupID; }
    SignalType GetSignalType() const { return _signalType; }
    bool IsBlockerOn() const { return _isBlockerOn; }
    // The barrier's collider is on.
    bool IsBlocking() const;
    Platform::Collider* LineCollider() const { return _lineCollider.Get(); }
    Platform::LineRenderer* Line() const { return _lineRenderer.Get(); }
    Platform::Transform* Model() const { return _model.Get(); }

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    void OnDestroy() override;

private:
    void ChangeBlockerMode(bool state);
    void SetTrigger(const char* name);

    Platform::Ref<Platform::Transform> _model;
    Platform::Ref<Platform::LineRenderer> _lineRenderer;
    Platform::Ref<Platform::Collider> _lineCollider;
    Platform::Ref<Platform::Animator> _animator;
    int _blockOnSoundId = 0;
    int _blockOffSoundId = 0;
    Platform::Vector2Int _grid{1, 1};
    int _groupID = 0;
    bool _isBlockerOn = true;
    SignalType _signalType = SignalType::Positive;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    IGroupReceivers* _manager = nullptr;
    Platform::Ref<Platform::Behaviour> _managerBehaviour;

    VANTREL_FIELD_NAMED(VTPathBlockerLine, _model, "model");
    VANTREL_FIELD_NAMED(VTPathBlockerLine, _lineRenderer, "lineRenderer");
    VANTREL_FIELD_NAMED(VTPathBlockerLine, _lineCollider, "lineCollider");
    VANTREL_FIELD_NAMED(VTPathBlockerLine, _animator, "animator");
    VANTREL_FIELD_NAMED(VTPathBlockerLine, _blockOnSoundId, "blockOnSoundId");
    VANTREL_FIELD_NAMED(VTPathBlockerLine, _blockOffSoundId, "blockOffSoundId");
    VANTREL_FIELD_NAMED(VTPathBlockerLine, _grid, "grid");
};

} // namespace Vantrel::Engine::LevelObjects
