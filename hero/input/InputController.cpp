/*
 * Feeds a human runner's controls into the network input. Spawned finds the layout's sticks and,
 * on the peer with input authority, subscribes to sticks and actions and registers for the
 * runner's callbacks. From then on, events only store stick values and presses in the builder, and
 * OnInput turns them into a record when the runner asks for one. Despawned takes the subscriptions
 * down again. Skill aiming and the restart action bypass the record and are handled directly by
 * their events.
 */
#include "hero/input/InputController.h"

#include "data/tables/DataManager.h"
#include "hero/VTHeroController.h"
#include "hero/input/VTTouchSwipeInput.h"
#include "hero/layouts/LayoutKeyBindings.h"
#include "hero/layouts/VTInputManager.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/NetState.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/input/InputPlayerActions.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/ui/hud/ITouchAutoHideFourWayStick.h"
#include "match/core/ui/hud/ITouchAutoHideJoystick.h"
#include "match/core/ui/hud/IVTDirectionButton.h"
#include "platform/engine/Engine.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/NetworkRunner.h"

#include <cmath>

namespace Vantrel::Engine
{

namespace
{
constexpr const char* kJoystickSlideY = "joystick_slide_y";
}

InputController::InputController() = default;

// Only the two minimums carry over. The agent, subscriptions, cached presses and stick value
// belong to one spawned runner, so the copy gets its own in Spawned.
InputController::InputController(const InputController& other)
    : Cloneable(other), INetworkRunnerCallbacks(other), EventListener<GamePhaseChangedEvent>(),
      EventListener<SkillJoystickEvent>()
{
    _builder.MinimumInputX = other._builder.MinimumInputX;
    _builder.MinimumInputY = other._builder.MinimumInputY;
}

// The runner and the sticks may be gone already: the runner forgets destroyed listeners by itself, and the
// sticks' subscriptions check the token this drops.
InputController::~InputController()
{
    _alive.reset();
    DropActions();
}

void InputController::SetMinimumInput(float x, float y)
{
    _builder.MinimumInputX = x;
    _builder.MinimumInputY = y;
}

void InputController::OnEnable()
{
    // Held from OnEnable to OnDisable, unlike the skill joystick's subscription, which lasts from
    // Spawned to Despawned.
    _phaseChanged = Platform::EventSubscription<GamePhaseChangedEvent>(*this);
}

void InputController::OnDisable()
{
    _phaseChanged.Reset();
}

void InputController::Spawned()
{
    _agent = GetComponent<VTNetworkObjectController>();
    _player = _agent != nullptr ? PlayerManager::Get(_agent->PlayerRef()) : nullptr;
    if (_player != nullptr && _player->IsBot())
    {
        // A bot leaves here before anything is subscribed or registered, so this component
        // supplies no input for it.
        SetEnabled(false);
        return;
    }
    // The control layouts live for the process: on a peer whose HUD carries the control sets, a human
    // runner's first spawn makes them when nothing has yet, so its sticks are found and the phases that
    // follow can show and hide the layout in use. A peer without that HUD (a headless one) has none.
    const VTInputManager* layouts = VTInputManager::Current();
    if (layouts == nullptr && VTInputManager::HudCarriesControlSets())
    {
        layouts = &Platform::PersistentSingleton<VTInputManager>::Instance();
    }
    if (layouts != nullptr)
    {
        _joyStick = layouts->GetJoystick();
        _fourWayStick = layouts->GetAutorunJoystick();
        _touchSwipe = layouts->GetTouchSwipe();
        _directionButton = layouts->GetDirectionButton();
    }
    // Other peers also have this runner's object, but their local sticks and keys must not steer
    // it.
    if (HasInputAuthority())
    {
        WatchSticks();
        // The action set doubles as the mark that watching has begun: a repeated spawn without a
        // despawn between does not subscribe the actions or add the callbacks twice.
        if (!_playerActions)
        {
            WatchActions();
            if (Platform::Net::NetworkRunner* runner = Runner())
            {
                runner->AddCallbacks(*this);
                // Remembered so that Despawned removes the callbacks from the very runner they
                // were added to.
                _registeredWith = runner;
            }
        }
    }
    _skillJoystick = Platform::EventSubscription<SkillJoystickEvent>(*this);
    SetEnabled(true);
    const Data::DataStore& data = Data::DataManager::Instance();
    // Only the vertical minimum is looked up in the data; the horizontal one stays as
    // SetMinimumInput or the copy left it.
    _builder.MinimumInputY = data.GetGamePlayConsts(kJoystickSlideY, _builder.MinimumInputY);
}

void InputController::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    if (_registeredWith != nullptr)
    {
        _registeredWith->RemoveCallbacks(*this);
        _registeredWith = nullptr;
    }
    NetworkBehaviour::Despawned(runner, hasState);
    // Besides ending the subscriptions, this resets the action set, which lets the next Spawned
    // watch and register again.
    DropActions();
    DropSticks();
    _skillJoystick.Reset();
    _aimDirection = Platform::Vector2();
    SetEnabled(false);
}

void InputController::WatchSticks()
{
    auto watch = [this](Platform::Event<Platform::Vector2>& value, Platform::Event<>& released)
    {
        // The event is stored beside its id, because an id can only be given back to the event
        // that issued it.
        _valueSubscriptions.emplace_back(
            &value, value.Subscribe([this](const Platform::Vector2& v) { SetJoystickMovement(v); }));
        _releaseSubscriptions.emplace_back(&released, released.Subscribe([this] { ResetMovement(); }));
    };
    if (_joyStick != nullptr)
    {
        watch(_joyStick->ValueChanged(), _joyStick->PointerReleased());
    }
    if (_fourWayStick != nullptr)
    {
        watch(_fourWayStick->ValueChanged(), _fourWayStick->PointerReleased());
    }
}

void InputController::DropSticks()
{
    // Goes through the stored event pointers, so the sticks must still exist; this is why it runs
    // at despawn and not in the destructor.
    for (auto& [event, id] : _valueSubscriptions)
    {
        event->Unsubscribe(id);
    }
    for (auto& [event, id] : _releaseSubscriptions)
    {
        event->Unsubscribe(id);
    }
    _valueSubscriptions.clear();
    _releaseSubscriptions.clear();
}

void InputController::WatchActions()
{
    _playerActions = std::make_unique<InputPlayerActions>();
    Engine::PlayerActions player = _playerActions->Player();
    LayoutKeyBindings::AddTo(player.Get());
    // This table serves twice: OnActionStarted finds the gameplay action of a press in it, and
    // OnInput looks for the held wire button. Restart and Move are absent, as neither is a press
    // in the record.
    _actions = {
        {&player.PlayerReady(), GameplayAction::ToggleReady},
        {&player.SwitchDirection(), GameplayAction::SwitchDirection},
        {&player.Jump(), GameplayAction::Jump},
        {&player.Slide(), GameplayAction::Slide},
        {&player.Skill1(), GameplayAction::UseSkill},
        {&player.Wire(), GameplayAction::Wire},
        {&player.Item(), GameplayAction::UseItem},
    };
    auto subscribe = [this](Platform::InputAction& action, Platform::InputActionEvent& event,
                            void (InputController::*handler)(const Platform::InputCallbackContext&))
    {
        _actionSubscriptions.push_back(
            {&action, &event,
             event.Subscribe([this, handler](const Platform::InputCallbackContext& c)
                             { (this->*handler)(c); })});
    };
    for (auto& [action, gameplayAction] : _actions)
    {
        subscribe(*action, action->started, &InputController::OnActionStarted);
        subscribe(*action, action->canceled, &InputController::OnActionCanceled);
    }
    // Restart has its own handler because it acts at once and does not wait for the next record.
    subscribe(player.Restart(), player.Restart().started, &InputController::OnRestartActionStarted);
    // Keys and gamepad sticks steer through the stick's value, except on the swipe layout.
    Platform::InputAction& move = player.Move();
    _actionSubscriptions.push_back({&move, &move.performed,
                                    move.performed.Subscribe(
                                        [this](const Platform::InputCallbackContext& c)
                                        {
                                            // Tested at each event and not when subscribing, so a
                                            // change of layout takes effect without new
                                            // subscriptions.
                                            if (!IsTouchLayout())
                                            {
                                                SetJoystickMovement(c.ReadVector2());
                                            }
                                        })});
    _actionSubscriptions.push_back({&move, &move.canceled,
                                    move.canceled.Subscribe(
                                        [this](const Platform::InputCallbackContext&)
                                        {
                                            if (!IsTouchLayout())
                                            {
                                                ResetMovement();
                                            }
                                        })});
    // Without a running engine the actions stay subscribed but are not enabled.
    if (Platform::Engine::Current() != nullptr)
    {
        _playerActions->Enable();
    }
}

void InputController::DropActions()
{
    // Unsubscribing comes first because the events belong to the action set destroyed below. A
    // second call finds empty lists and no set and does nothing, so the destructor can follow a
    // despawn.
    for (const ActionSubscription& s : _actionSubscriptions)
    {
        s.event->Unsubscribe(s.id);
    }
    _actionSubscriptions.clear();
    _actions.clear();
    if (_playerActions)
    {
        _playerActions->Disable();
        _playerActions->Dispose();
        _playerActions.reset();
    }
}

bool InputController::IsTouchLayout() const
{
    const VTInputManager* layouts = VTInputManager::Current();
    // Without a layout manager the answer is false, so keys and gamepad still steer.
    return layouts != nullptr && layouts->IsTouch();
}

bool InputController::CanControl() const
{
    // Stricter than the `active` test in CurrentSources: a runner that is Active but not
    // controllable still gets records with its steering, while its button presses are refused.
    return _agent != nullptr && _agent->NetObject() != nullptr && _agent->State() == NetState::Active &&
           _agent->Controllable();
}

void InputController::OnActionStarted(const Platform::InputCallbackContext& context)
{
    if (!CanControl())
    {
        return; // presses made while the runner cannot be controlled are dropped
    }
    for (const auto& [action, gameplayAction] : _actions)
    {
        if (action == context.action)
        {
            // Only noted here; the tick is stamped when the next record is built, so a press
            // between two ticks is not lost.
            _builder.CachePress(gameplayAction);
        }
    }
}

void InputController::OnRestartActionStarted(const Platform::InputCallbackContext& context)
{
    (void)context;
    const IGameModeManager* modes = IGameModeManager::Instance();
    // Restart works in time attack only. It asks for control but, unlike CanControl, not for the
    // Active state.
    if (modes == nullptr || modes->Mode() != Data::ModeType::TimeAttack || _agent == nullptr ||
        !_agent->Controllable())
    {
        return;
    }
    if (auto* hero = dynamic_cast<VTHeroController*>(_agent))
    {
        // A restart goes the way of a death, through the hero's own call; agents of other types
        // ignore the action.
        hero->RPC_OnDead();
    }
}

void InputController::OnEvent(const GamePhaseChangedEvent& event)
{
    if (_joyStick == nullptr)
    {
        return;
    }
    if (event.Phase == GamePhase::RoundResult)
    {
        // The stick is cleared before it is locked, so that no deflection held at the end of the
        // round remains. Any other phase unlocks it again.
        _joyStick->Clear();
        _joyStick->SetInteractable(false);
    }
    else
    {
        _joyStick->SetInteractable(true);
    }
}

void InputController::OnEvent(const SkillJoystickEvent& event)
{
    // The event names its player, so drags meant for another runner are passed over.
    if (_agent == nullptr || !HasState() || !HasInputAuthority() || event.PlayerRef != _agent->PlayerRef())
    {
        return;
    }
    const Platform::Vector2 d = event.Direction;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Whatever is not a usable drag sets the aim to zero: another event type, a length near 0 or
    // one that is not finite. A drag of (3, 4) has length 5 and aims at (0.6, 0.8).
    const bool aims =
        event.EventType == SkillJoystickEvent::E::Drag && std::isfinite(length) && length > 1e-5f;
    _aimDirection = aims ? Platform::Vector2(d.x / length, d.y / length) : Platform::Vector2();
}

GameplayInputBuilder::Sources InputController::CurrentSources(Platform::Net::NetworkRunner& runner)
{
    GameplayInputBuilder::Sources sources;
    sources.active = IsActiveAndEnabled() && _agent != nullptr && _agent->NetObject() != nullptr &&
                     _agent->State() == NetState::Active;
    sources.tick = static_cast<std::int32_t>(runner.Tick().Raw);
    // The input type is read anew for each record, while the swipe and button objects are those
    // found in Spawned.
    if (const VTInputManager* layouts = VTInputManager::Current())
    {
        sources.inputType = layouts->CurrentInputType;
        sources.autoRunning = layouts->IsAutoRunning();
    }
    if (_touchSwipe != nullptr)
    {
        sources.swipe = _touchSwipe->Direction;
    }
    // Left empty without a button, which the builder tells apart from a button at rest.
    if (_directionButton != nullptr)
    {
        sources.directionButton = _directionButton->Direction();
    }
    if (_agent != nullptr)
    {
        if (HeroMovementController* movement = _agent->NetworkCC())
        {
            // A pointer into the movement component, not a copy: Build turns the auto-run by
            // writing through it. The sources are therefore meant for immediate use and not for
            // keeping.
            sources.autoRunDirection = &movement->AutoRunDirection;
        }
    }
    return sources;
}

void InputController::OnInput(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkInput& input)
{
    // The wire swings while its button is held: every record made while it is down carries a new press,
    // and the first record after its release none, which lets the wire go.
    for (const auto& [action, gameplayAction] : _actions)
    {
        if (gameplayAction == GameplayAction::Wire && action->IsPressed() && CanControl())
        {
            // Must come before Build, which consumes the press. Held through ticks 100 to 102, the
            // field reads 100, 101 and 102; with the button up at 103 it stays at 102.
            _builder.CachePress(GameplayAction::Wire);
        }
    }
    // A record is handed over on every call, and for an inactive runner it is the empty one, so
    // old input is not repeated.
    input.Set(_builder.Build(CurrentSources(runner)));
}

} // namespace Vantrel::Engine
