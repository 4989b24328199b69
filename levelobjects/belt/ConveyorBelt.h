#pragma once

#include "level/ConveyorBeltDirection.h"
#include "level/UserConveyorBeltSave.h"
#include "levelobjects/platform/PlatformBody.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "platform/physics/BoxCollider.h"

#include <map>
#include <vector>

namespace Vantrel::Engine
{

class ConveyorBeltManager;
class VTNetworkEffect;

// A strip of `Length` cells that pushes the runners standing on it, and the effects lying on it that belts
// carry, left or right at a constant speed; a runner who steps off keeps a push that fades to nothing in
// AccelerationDuration seconds. The server decides
// who rides (through the ConveyorBeltManager); every peer pushes its own runners inside their own ticks, the
// push of a tick depending only on the tick and the belt's riders and after-push timers.
class ConveyorBelt : public Platform::Cloneable<ConveyorBelt, PlatformObject>,
                     public LevelObjects::IGridObject,
                     public LevelObjects::IFromInteractionSave<UserLevelEditor::UserConveyorBeltSave>
{
public:
    static constexpr float AccelerationDuration = 0.5f;
    static constexpr float TriggerWidthExtender = 0.3f;

    ConveyorBelt() = default;
    ConveyorBelt(const ConveyorBelt& other);

    void SetUserData(const UserLevelEditor::UserConveyorBeltSave& save) override;
    Platform::Vector2Int Grid() const override { return _grid; }

    void SetIndex(int index) { _beltIndex = index; }
    int Index() const { return _beltIndex; }
    void SetManager(ConveyorBeltManager* manager);
    float Speed() const { return _speed; }
    ConveyorBeltDirection Direction() const { return _direction; }
    bool IsEnabled() const { return _isConveyorBeltEnabled; }
    const PlatformBody& Body() const { return _body; }

    // Lets every rider and effect go and stops; the after-push timers keep running.
    void ResetConveyorBelt();
    void StartConveyorBelt() { _isConveyorBeltEnabled = true; }
    // The push of one tick: the belt's speed along its direction times the tick's duration.
    Platform::Vector3 PushPerTick() const;
    // The share of the push the player still gets in `tick` after leaving (0 without an after-push).
    float AfterPushFactor(Platform::Net::PlayerRef player, Platform::Net::Tick tick) const;
    bool HasAfterPush(Platform::Net::PlayerRef player) const
    {
        return _accelerateTargetTimers.contains(player);
    }

    // Effects on every peer: taken while the belt runs, when spawned and carried by belts, once each.
    void AddNetworkEffect(VTNetworkEffect& effect);
    void RemoveNetworkEffect(VTNetworkEffect& effect);
    std::size_t EffectCount() const { return _networkEffects.size(); }
    // The push of one tick on every peer's own copies of the effects lying on the belt (nothing while it is
    // stopped); effects despawned meanwhile are dropped first.
    void UpdateConveyorBelt();

    void AddNetworkObjectController(VTNetworkObjectController& controller) override;
    void RemoveNetworkObjectController(VTNetworkObjectController& controller) override;
    void SetPlayerParent(Platform::Net::PlayerRef player) override;
    void RemovePlayerParent(Platform::Net::PlayerRef player) override;
    // The rider left in the server's tick `left`: its after-push runs from that tick on every peer.
    void RemovePlayerParent(Platform::Net::PlayerRef player, Platform::Net::Tick left);
    void ClearDeadPlayer(Platform::Net::PlayerRef player) override;

    RideOrder Order() const override { return RideOrder::Push; }
    void MoveRider(IRunnerMotion& motion, const IAgent* rider, Platform::Net::Tick tick) override;

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;
    bool MovesPlayer(Platform::Net::PlayerRef player) const override;

private:
    // An after-push: from the tick the runner left to the tick it has faded out.
    struct AfterPush
    {
        Platform::Net::Tick From;
        Platform::Net::Tick Until;
    };

    Platform::Ref<Platform::Transform> _colliderParent;
    Platform::Ref<Platform::BoxCollider> _triggerArea;
    Platform::Ref<Platform::Transform> _belt;
    Platform::Ref<Platform::Transform> _beltBridge;
    Platform::Ref<Platform::Transform> _beltEnd;
    Platform::Vector2Int _grid{1, 1};
    float _speed = 1.0f;
    ConveyorBeltDirection _direction = ConveyorBeltDirection::Left;
    bool _isConveyorBeltEnabled = false;
    int _beltIndex = -1;
    Platform::Ref<ConveyorBeltManager> _conveyorBeltManager;
    std::map<Platform::Net::PlayerRef, AfterPush> _accelerateTargetTimers;
    std::vector<Platform::Ref<VTNetworkEffect>> _networkEffects;
    PlatformBody _body;

    VANTREL_FIELD_NAMED(ConveyorBelt, _colliderParent, "colliderParent");
    VANTREL_FIELD_NAMED(ConveyorBelt, _triggerArea, "triggerArea");
    VANTREL_FIELD_NAMED(ConveyorBelt, _belt, "belt");
    VANTREL_FIELD_NAMED(ConveyorBelt, _beltBridge, "beltBridge");
    VANTREL_FIELD_NAMED(ConveyorBelt, _beltEnd, "beltEnd");
    VANTREL_FIELD_NAMED(ConveyorBelt, _grid, "grid");
};

} // namespace Vantrel::Engine
