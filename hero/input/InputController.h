#pragma once

#include "hero/input/GameplayInputBuilder.h"
#include "hero/input/SkillJoystickEvent.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Event.h"
#include "platform/input/InputActionEvent.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/EventSubscription.h"

#include <memory>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class InputAction;
}

namespace Vantrel::Engine
{

class IAgent;
class IPlayer;
class ITouchAutoHideFourWayStick;
class ITouchAutoHideJoystick;
class IVTDirectionButton;
class InputPlayerActions;
class VTTouchSwipeInput;

// Builds the input record of a human player's runner on the peer with input authority and hands it to the
// session runner each tick. Steering comes from the layout's stick (or, on the touch layout, the swipe
// reader) and the direction button; the action map's Move drives the stick's value on every layout but
// TOUCH, so a keyboard or gamepad steers too. Presses of the seven watched actions are cached while the
// runner is Active and controllable and enter the next record once. From spawn to despawn it follows the
// own runner's skill joystick as the skill's aim. A bot's runner disables it.
class InputController final : public Platform::Cloneable<InputController, Platform::Net::NetworkBehaviour>,
                              public Platform::Net::INetworkRunnerCallbacks,
                              public Platform::EventListener<GamePhaseChangedEvent>,
                              public Platform::EventListener<SkillJoystickEvent>
{
public:
    InputController();
    InputController(const InputController& other);
    ~InputController() override;

    float MinimumInputX() const { return _builder.MinimumInputX; }
    float MinimumInputY() const { return _builder.MinimumInputY; }
    void SetMinimumInput(float x, float y);

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnInput(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkInput& input) override;
    void OnEvent(const GamePhaseChangedEvent& event) override;
    // The own runner's skill joystick: its drag, normalised, becomes the aim; a release clears it.
    void OnEvent(const SkillJoystickEvent& event) override;

    void OnActionStarted(const Platform::InputCallbackContext& context);
    void OnActionCanceled(const Platform::InputCallbackContext& context) { (void)context; }
    void OnRestartActionStarted(const Platform::InputCallbackContext& context);
    void SetJoystickMovement(const Platform::Vector2& movement) { _builder.SetJoystickMovement(movement); }
    void ResetMovement() { _builder.ResetMovement(); }

    // Where the player aims the skill with its joystick: a unit direction, or zero when not aiming. It does
    // not travel in the record.
    const Platform::Vector2& AimDirection() const { return _aimDirection; }
    // The record as last built.
    const GameplayInput& Record() const { return _builder.Record(); }
    // The action map while the component watches it (input authority only).
    InputPlayerActions* PlayerActions() const { return _playerActions.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ActionSubscription
    {
        Platform::InputAction* action;
        Platform::InputActionEvent* event;
        Platform::InputActionEvent::Id id;
    };

    bool CanControl() const;
    bool IsTouchLayout() const;
    void WatchActions();
    void DropActions();
    void WatchSticks();
    void DropSticks();
    GameplayInputBuilder::Sources CurrentSources(Platform::Net::NetworkRunner& runner);

    GameplayInputBuilder _builder;
    IAgent* _agent = nullptr;
    IPlayer* _player = nullptr;
    ITouchAutoHideJoystick* _joyStick = nullptr;
    ITouchAutoHideFourWayStick* _fourWayStick = nullptr;
    VTTouchSwipeInput* _touchSwipe = nullptr;
    IVTDirectionButton* _directionButton = nullptr;
    std::unique_ptr<InputPlayerActions> _playerActions;
    std::vector<std::pair<Platform::InputAction*, GameplayAction>> _actions;
    std::vector<ActionSubscription> _actionSubscriptions;
    std::vector<
        std::pair<Platform::Event<Platform::Vector2>*, Platform::Event<Platform::Vector2>::SubscriptionId>>
        _valueSubscriptions;
    std::vector<std::pair<Platform::Event<>*, Platform::Event<>::SubscriptionId>> _releaseSubscriptions;
    Platform::Net::NetworkRunner* _registeredWith = nullptr;
    Platform::EventSubscription<GamePhaseChangedEvent> _phaseChanged;
    Platform::EventSubscription<SkillJoystickEvent> _skillJoystick;
    Platform::Vector2 _aimDirection;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Vantrel::Engine
