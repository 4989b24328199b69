/*
 * Builds an action asset from a JSON definition, looks up the ten actions once and connects
 * handlers to their events. The asset owns the map and the actions, and the members are plain
 * pointers into it, so access from outside passes through asset(), which throws once Dispose has
 * run. Subscribe and Unsubscribe are driven by PlayerActions, which keeps the list of handlers and
 * guards against double registration.
 */
#include "match/core/session/input/InputPlayerActions.h"

#include "match/core/session/input/InputPlayerActionsDocument.h"

#include <stdexcept>

namespace Vantrel::Engine
{

namespace
{

// Makes a missing action fail in the constructor, with its name in the message, rather than as a
// null pointer at first use.
Platform::InputAction* Require(Platform::InputActionMap& map, const char* name)
{
    Platform::InputAction* action = map.FindAction(name);
    if (action == nullptr)
    {
        throw std::out_of_range(std::string("input actions: the map 'Player' has no action '") + name + "'");
    }
    return action;
}

} // namespace

InputPlayerActions::InputPlayerActions() : InputPlayerActions(InputPlayerActionsDocument()) {}

InputPlayerActions::InputPlayerActions(std::string_view definition)
    : _asset(Platform::InputActionAsset::FromJson(definition))
{
    m_Player = _asset->FindActionMap("Player");
    if (m_Player == nullptr)
    {
        throw std::out_of_range("input actions: the definition has no map 'Player'");
    }
    m_Player_Move = Require(*m_Player, "Move");
    m_Player_Jump = Require(*m_Player, "Jump");
    m_Player_Item = Require(*m_Player, "Item");
    m_Player_Skill1 = Require(*m_Player, "Skill1");
    m_Player_Disconnect = Require(*m_Player, "Disconnect");
    m_Player_Restart = Require(*m_Player, "Restart");
    m_Player_SwitchDirection = Require(*m_Player, "SwitchDirection");
    m_Player_Wire = Require(*m_Player, "Wire");
    m_Player_Slide = Require(*m_Player, "Slide");
    m_Player_PlayerReady = Require(*m_Player, "PlayerReady");
}

InputPlayerActions::~InputPlayerActions() = default;

void InputPlayerActions::Dispose()
{
    // Subscriptions and the map pointer refer to objects the asset owns, so they are dropped
    // before the asset is destroyed.
    _subscriptions.clear();
    m_PlayerActionsCallbackInterfaces.clear();
    m_Player = nullptr;
    _asset.reset();
}

Platform::InputActionAsset& InputPlayerActions::asset() const
{
    if (!_asset)
    {
        throw std::logic_error("input actions used after Dispose");
    }
    return *_asset;
}

Platform::InputAction& InputPlayerActions::Action(Platform::InputAction* action) const
{
    // Called for its exception alone. Dispose does not reset the single action pointers, so this
    // check has to come before the dereference.
    asset();
    return *action;
}

void InputPlayerActions::Subscribe(IPlayerActions* handler)
{
    using Context = Platform::InputCallbackContext;
    using Operation = void (IPlayerActions::*)(const Context&);
    // Pairs each action with its handler operation. An action added to the class needs a row here,
    // or its handler is never called.
    const std::pair<Platform::InputAction*, Operation> table[] = {
        {m_Player_Move, &IPlayerActions::OnMove},
        {m_Player_Jump, &IPlayerActions::OnJump},
        {m_Player_Item, &IPlayerActions::OnItem},
        {m_Player_Skill1, &IPlayerActions::OnSkill1},
        {m_Player_Disconnect, &IPlayerActions::OnDisconnect},
        {m_Player_Restart, &IPlayerActions::OnRestart},
        {m_Player_SwitchDirection, &IPlayerActions::OnSwitchDirection},
        {m_Player_Wire, &IPlayerActions::OnWire},
        {m_Player_Slide, &IPlayerActions::OnSlide},
        {m_Player_PlayerReady, &IPlayerActions::OnPlayerReady},
    };
    std::vector<Subscription>& list = _subscriptions[handler];
    for (const auto& [action, operation] : table)
    {
        // One callable serves all three phases, so ten actions make thirty subscriptions, and the
        // handler tells the phases apart through the context. The handler is captured as a raw
        // pointer and must be unregistered before it is destroyed.
        auto call = [handler, op = operation](const Context& context) { (handler->*op)(context); };
        list.push_back({action, action->started.Subscribe(call), action->performed.Subscribe(call),
                        action->canceled.Subscribe(call)});
    }
}

void InputPlayerActions::Unsubscribe(IPlayerActions* handler)
{
    // A handler without subscriptions is skipped, so unregistering it twice, or removing it after
    // it was unregistered, does nothing more.
    const auto it = _subscriptions.find(handler);
    if (it == _subscriptions.end())
    {
        return;
    }
    for (const Subscription& s : it->second)
    {
        // The stored ids are needed because the subscribed lambdas cannot be compared with one
        // another; each id goes back to the event that issued it.
        s.action->started.Unsubscribe(s.started);
        s.action->performed.Unsubscribe(s.performed);
        s.action->canceled.Unsubscribe(s.canceled);
    }
    _subscriptions.erase(it);
}

} // namespace Vantrel::Engine
