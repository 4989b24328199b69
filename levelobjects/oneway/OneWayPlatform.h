#pragma once

#include "level/UserOneWayPlatformSave.h"
#include "levelobjects/platform/PlatformBody.h"
#include "levelobjects/platform/PlatformObject.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ITriggerHandler.h"

#include <map>

namespace Vantrel::Engine
{

// A platform of `Length` cells that runners pass through from one side and stand on from the other: while a
// runner is inside the pass-through area the solid collider ignores that runner's character controller. The
// server watches the area; every peer switches the collisions when the OneWayPlatformManager's call arrives.
class OneWayPlatform : public Platform::Cloneable<OneWayPlatform, PlatformObject>,
                       public LevelObjects::IGridObject,
                       public LevelObjects::IFromInteractionSave<UserLevelEditor::UserOneWayPlatformSave>,
                       public Platform::ITriggerHandler
{
public:
    OneWayPlatform() = default;
    OneWayPlatform(const OneWayPlatform& other);

    void SetUserData(const UserLevelEditor::UserOneWayPlatformSave& save) override;
    Platform::Vector2Int Grid() const override { return _grid; }
    const Platform::Vector2Int& StartGrid() const { return _startGrid; }
    bool IsSpawned() const { return _isSpawned; }
    const PlatformBody& Body() const { return _body; }
    Platform::BoxCollider* SolidCollider() const { return _platformCollider.Get(); }
    Platform::BoxCollider* PassArea() const { return _triggerCollider.Get(); }

    // Active from now on; every runner passing through collides again.
    void Initialize();
    // The player's runner passes through (skipped with a warning when this peer has no runner of it).
    void DisableCollider(Platform::Net::PlayerRef player);
    void EnableCollider(Platform::Net::PlayerRef player);
    bool IsPassing(Platform::Net::PlayerRef player) const { return _controllersOnTrigger.contains(player); }

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;
    void OnDestroy() override;
    bool CarriesRider(Platform::Net::PlayerRef player) const override { return !IsPassing(player); }

private:
    void Restore(Platform::CharacterController* controller);

    Platform::Ref<Platform::BoxCollider> _platformCollider;
    Platform::Ref<Platform::BoxCollider> _triggerCollider;
    Platform::Ref<Platform::Transform> _pivot;
    Platform::Ref<Platform::Transform> _platform;
    Platform::Ref<Platform::Transform> _platformBridge;
    Platform::Ref<Platform::Transform> _platformEnd;
    Platform::Vector2Int _grid{1, 1};
    PlatformBody _body;
    bool _isSpawned = false;
    Platform::Vector2Int _startGrid;
    std::map<Platform::Net::PlayerRef, Platform::Ref<Platform::CharacterController>> _controllersOnTrigger;

    VANTREL_FIELD_NAMED(OneWayPlatform, _platformCollider, "platformCollider");
    VANTREL_FIELD_NAMED(OneWayPlatform, _triggerCollider, "triggerCollider");
    VANTREL_FIELD_NAMED(OneWayPlatform, _pivot, "pivot");
    VANTREL_FIELD_NAMED(OneWayPlatform, _platform, "platform");
    VANTREL_FIELD_NAMED(OneWayPlatform, _platformBridge, "platformBridge");
    VANTREL_FIELD_NAMED(OneWayPlatform, _platformEnd, "platformEnd");
    VANTREL_FIELD_NAMED(OneWayPlatform, _grid, "grid");
};

} // namespace Vantrel::Engine
