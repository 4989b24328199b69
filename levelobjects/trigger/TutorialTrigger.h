#pragma once

#include "level/UserTutorialTriggerSave.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/ITriggerHandler.h"

namespace Vantrel::Engine::LevelObjects
{

// A rectangle of whole cells for the in-game tutorial: each time the session's local player's runner enters
// it on the server, it announces its trigger id and number (TutorialTriggerEvent), which the tutorial's
// waiting command compares. Bots and other players do not fire it. Off until the race runs.
class TutorialTrigger final : public Platform::Cloneable<TutorialTrigger, Platform::Behaviour>,
                              public IGridObject,
                              public IInteractionObject,
                              public IFromInteractionSave<UserLevelEditor::UserTutorialTriggerSave>,
                              public Platform::ITriggerHandler
{
public:
    TutorialTrigger() = default;
    TutorialTrigger(const TutorialTrigger& other)
        : Cloneable(other), IGridObject(), IInteractionObject(),
          IFromInteractionSave<UserLevelEditor::UserTutorialTriggerSave>(), Platform::ITriggerHandler(),
          _grid(other._grid), _triggerID(other._triggerID), _triggerNumber(other._triggerNumber)
    {
    }

    Platform::Vector2Int Grid() const override { return _grid; }
    void SetGrid(Platform::Vector2Int grid) { _grid = grid; }
    // The id and number; the trigger is stretched over TriggerWidth × TriggerHeight cells.
    void SetUserData(const UserLevelEditor::UserTutorialTriggerSave& save) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }

    int TriggerID() const { return _triggerID; }
    int TriggerNumber() const { return _triggerNumber; }
    bool IsTriggerEnabled() const { return _isTriggerEnabled; }
    void SetTriggerEnabled(bool enabled) { _isTriggerEnabled = enabled; }
    void InitializeTrigger() { _isTriggerEnabled = false; }
    void EnableTrigger() { _isTriggerEnabled = true; }

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    Platform::Vector2Int _grid{1, 1};
    bool _isTriggerEnabled = false;
    int _triggerID = 1;
    int _triggerNumber = 1;

    VANTREL_FIELD_NAMED(TutorialTrigger, _grid, "grid");
    VANTREL_FIELD_NAMED(TutorialTrigger, _triggerID, "triggerID");
    VANTREL_FIELD_NAMED(TutorialTrigger, _triggerNumber, "triggerNumber");
};

} // namespace Vantrel::Engine::LevelObjects
