#pragma once

#include "levelobjects/area/WirePointDirection.h"
#include "levelobjects/area/WirePointSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/toolkit/EventListener.h"

#include <map>

namespace Vantrel::Engine
{
class VTNetworkObjectController;
}

namespace Vantrel::Engine::LevelObjects
{

// A point of a level asset that fires the wire of a runner passing through it while the runner faces the
// point's side: its input direction's x, or, without input, the x of its displayed body's forward. Once per
// entry; decided on the server. On from the race's start until its round result.
class VTWirePoint final : public Platform::Cloneable<VTWirePoint, Platform::Behaviour>,
                          public IGridObject,
                          public IInteractionObject,
                          public Platform::ITriggerHandler,
                          public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    VTWirePoint() = default;
    VTWirePoint(const VTWirePoint& other);
    ~VTWirePoint() override;

    Platform::Vector2Int Grid() const override { return _grid; }
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    // The direction, with the icon mirrored for Left.
    void SetData(const WirePointSave& save);
    WirePointDirection Direction() const { return _direction; }
    bool IsWirePointEnabled() const { return _isWirePointEnabled; }
    std::size_t EnteredCount() const { return _enteredObjects.size(); }
    Platform::Transform* Icon() const { return _icon.Get(); }
    // The wires this peer's copy fired.
    int WiresShot() const { return _wiresShot; }

    // The x the runner faces: its input's, or its displayed body's forward when it has no input.
    static float FacingOf(const VTNetworkObjectController& runner);

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
    void OnEvent(const GamePhaseChangedEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override { _icon = map.Map(_icon); }

private:
    bool Acts() const;

    Platform::Vector2Int _grid{1, 1};
    bool _isWirePointEnabled = false;
    std::map<const Platform::GameObject*, Platform::Ref<VTNetworkObjectController>> _enteredObjects;
    Platform::Ref<Platform::Transform> _icon;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    WirePointDirection _direction = WirePointDirection::Right;
    int _wiresShot = 0;

    VANTREL_FIELD_NAMED(VTWirePoint, _grid, "grid");
    VANTREL_FIELD_NAMED(VTWirePoint, _icon, "icon");
    VANTREL_FIELD_NAMED(VTWirePoint, _direction, "direction");
};

} // namespace Vantrel::Engine::LevelObjects
