#pragma once

#include "level/UserTriggerAreaSave.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/ITriggerHandler.h"

namespace Vantrel::Engine::LevelObjects
{

// An invisible rectangle of whole cells that fires its trigger id when something enters it on the server,
// at most once per Duration seconds however many pass; the receivers registered under the id then react on
// every peer (TriggerManager). What can enter is decided by the physics layers of the asset. Off until the
// race runs.
class TriggerArea final : public Platform::Cloneable<TriggerArea, Platform::Behaviour>,
                          public IGridObject,
                          public IInteractionObject,
                          public IFromInteractionSave<UserLevelEditor::UserTriggerAreaSave>,
                          public Platform::ITriggerHandler
{
public:
    TriggerArea() = default;
    TriggerArea(const TriggerArea& other)
        : Cloneable(other), IGridObject(), IInteractionObject(),
          IFromInteractionSave<UserLevelEditor::UserTriggerAreaSave>(), Platform::ITriggerHandler(),
          _grid(other._grid), _triggerID(other._triggerID), _duration(other._duration)
    {
    }

    Platform::Vector2Int Grid() const override { return _grid; }
    void SetGrid(Platform::Vector2Int grid) { _grid = grid; }
    // The id and the re-fire time; the area is stretched over Width × Height cells.
    void SetUserData(const UserLevelEditor::UserTriggerAreaSave& save) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }

    int TriggerID() const { return _triggerID; }
    float Duration() const { return _duration; }
    bool IsTriggerEnabled() const { return _isTriggerEnabled; }
    void SetTriggerEnabled(bool enabled) { _isTriggerEnabled = enabled; }
    void InitializeTrigger() { _isTriggerEnabled = false; }
    void EnableTrigger() { _isTriggerEnabled = true; }
    // The times this peer's copy fired.
    int Fired() const { return _fired; }

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    Platform::Vector2Int _grid{1, 1};
    int _triggerID = 1;
    float _duration = 2.0f;
    bool _isTriggerEnabled = false;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    Platform::Net::TickTimer _triggerTimer;
    int _fired = 0;

    VANTREL_FIELD_NAMED(TriggerArea, _grid, "grid");
    VANTREL_FIELD_NAMED(TriggerArea, _triggerID, "triggerID");
    VANTREL_FIELD_NAMED(TriggerArea, _duration, "duration");
};

} // namespace Vantrel::Engine::LevelObjects
