#pragma once

#include "level/UserSwitchSave.h"
#include "levelobjects/registry/IFromInteractionSave.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IGroupEventReceiver.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "levelobjects/switch/IGroupEventSender.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/ITriggerHandler.h"

namespace Vantrel::Engine::LevelObjects
{

class GroupInteractionManager;

// A switch of a group: a runner touching it (while the race runs and the switch is released) presses the
// whole group; every switch of the group then shows pressed, and on the server each starts its own release
// timer of its own duration; the first that runs out releases the group. Only the server watches the
// touches and the timers; every peer changes when the group manager's call arrives.
class VTSwitchObject final : public Platform::Cloneable<VTSwitchObject>,
                             public IGridObject,
                             public IInteractionObject,
                             public IFromInteractionSave<UserLevelEditor::UserSwitchSave>,
                             public IGroupEventReceiver,
                             public IGroupEventSender,
                             public Platform::ITriggerHandler
{
public:
    static constexpr const char* AnimBoolIsOpen = "IsOpen";

    VTSwitchObject() = default;
    VTSwitchObject(const VTSwitchObject& other);

    // Group and duration; disabled and released.
    void SetUserData(const UserLevelEditor::UserSwitchSave& save) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    Platform::Vector2Int Grid() const override { return _grid; }
    // Stores the manager and joins its group as receiver and sender.
    void SetManager(GroupInteractionManager& manager);

    void InitializeReceiver() override;
    void EnableReceiver() override { _isSwitchEnabled = true; }
    // Server: a pressed switch whose timer ran out releases the group.
    void UpdateReceiver() override;
    // Shows pressed while the signal is off.
    void ChangeGroupEvent(bool state) override { ChangeSwitchMode(!state); }

    int GroupID() const { return _groupID; }
    float Duration() const { return _duration; }
    bool IsEnabled() const { return _isSwitchEnabled; }
    bool IsOn() const { return _isSwitchOn; }
    const Platform::Net::TickTimer& SwitchTimer() const { return _switchTimer; }

    void OnTriggerEnter(Platform::Collider& other) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override { _animator = map.Map(_animator); }
    void OnDestroy() override;

private:
    void ChangeSwitchMode(bool state);
    void SetOpen(bool open);
    bool IsServer() const;

    Platform::Ref<Platform::Animator> _animator;
    Platform::Vector2Int _grid{1, 1};
    int _switchOnSound = 0;
    int _switchOffSound = 0;
    int _groupID = 0;
    float _duration = 3.0f;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    Platform::Ref<GroupInteractionManager> _manager;
    bool _isSwitchEnabled = false;
    bool _isSwitchOn = false;
    Platform::Net::TickTimer _switchTimer;

    VANTREL_FIELD_NAMED(VTSwitchObject, _animator, "animator");
    VANTREL_FIELD_NAMED(VTSwitchObject, _grid, "grid");
    VANTREL_FIELD_NAMED(VTSwitchObject, _switchOnSound, "switchOnSound");
    VANTREL_FIELD_NAMED(VTSwitchObject, _switchOffSound, "switchOffSound");
};

} // namespace Vantrel::Engine::LevelObjects
