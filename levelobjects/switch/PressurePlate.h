#pragma once

#include "level/UserPressurePlateSave.h"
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
#include "platform/physics/ITriggerHandler.h"

#include <vector>

namespace Vantrel::Engine
{
class PushingBlock;
class VTNetworkEffect;
class VTNetworkObjectController;
} // namespace Vantrel::Engine

namespace Vantrel::Engine::LevelObjects
{

class GroupInteractionManager;

// A pressure plate of a group: anything on it (a runner, a networked effect, a pushing block) holds the
// group pressed; once it is empty the plate releases the group at its next check, whatever pressed it. Only
// the server watches what is on the plate, once per tick; every peer changes when the group manager's call
// arrives.
class PressurePlate final : public Platform::Cloneable<PressurePlate>,
                            public IGridObject,
                            public IInteractionObject,
                            public IFromInteractionSave<UserLevelEditor::UserPressurePlateSave>,
                            public IGroupEventReceiver,
                            public IGroupEventSender,
                            public Platform::ITriggerHandler
{
public:
    static constexpr const char* AnimBoolIsOn = "IsOn";

    PressurePlate() = default;
    PressurePlate(const PressurePlate& other);

    // The group; disabled, released, no change waiting.
    void SetUserData(const UserLevelEditor::UserPressurePlateSave& save) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { _runner = session; }
    Platform::Vector2Int Grid() const override { return _grid; }
    // Stores the manager and joins its group as receiver and sender.
    void SetManager(GroupInteractionManager& manager);

    void InitializeReceiver() override;
    void EnableReceiver() override { _isPlateEnabled = true; }
    // Server, once per tick: an occupied released plate presses the group, an empty pressed one releases it.
    void UpdateReceiver() override;
    void ChangeGroupEvent(bool state) override;

    bool IsPlateEmpty() const;
    int GroupID() const { return _groupID; }
    bool IsEnabled() const { return _isPlateEnabled; }
    bool IsOn() const { return _isPlateOn; }
    bool IsEventWaiting() const { return _isEventWaiting; }

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override { _animator = map.Map(_animator); }
    void OnDestroy() override;

private:
    void ChangeSwitchMode(bool state);
    void SetShownOn(bool on);
    bool IsServer() const;

    Platform::Ref<Platform::Animator> _animator;
    Platform::Vector2Int _grid{1, 1};
    int _pressurePlateOnSound = 0;
    int _pressurePlateOffSound = 0;
    std::vector<Platform::Ref<PushingBlock>> _pushingBlocks;
    std::vector<Platform::Ref<VTNetworkEffect>> _networkEffects;
    std::vector<Platform::Ref<VTNetworkObjectController>> _controllers;
    int _groupID = 0;
    Platform::Ref<Platform::Net::NetworkRunner> _runner;
    Platform::Ref<GroupInteractionManager> _manager;
    bool _isPlateEnabled = false;
    bool _isPlateOn = false;
    bool _isEventWaiting = false;

    VANTREL_FIELD_NAMED(PressurePlate, _animator, "animator");
    VANTREL_FIELD_NAMED(PressurePlate, _grid, "grid");
    VANTREL_FIELD_NAMED(PressurePlate, _pressurePlateOnSound, "pressurePlateOnSound");
    VANTREL_FIELD_NAMED(PressurePlate, _pressurePlateOffSound, "pressurePlateOffSound");
};

} // namespace Vantrel::Engine::LevelObjects
