/*
 * Gives access to the actions of one InputPlayerActions and manages its handler list. The view
 * holds only a reference, so it must not outlive its owner, and all views of one owner share the
 * same list. The list and the subscriptions are separate: a handler can be listed without being
 * subscribed.
 */
#include "match/core/session/input/PlayerActions.h"

#include "match/core/session/input/InputPlayerActions.h"

#include <algorithm>

namespace Vantrel::Engine
{

// Like the other accessors, goes through the owner's Action, which throws after Dispose instead of
// returning a dangling reference.
Platform::InputAction& PlayerActions::Move() const
{
    return _owner.Action(_owner.m_Player_Move);
}
Platform::InputAction& PlayerActions::Jump() const
{
    return _owner.Action(_owner.m_Player_Jump);
}
Platform::InputAction& PlayerActions::Item() const
{
    return _owner.Action(_owner.m_Player_Item);
}
Platform::InputAction& PlayerActions::Skill1() const
{
    return _owner.Action(_owner.m_Player_Skill1);
}
Platform::InputAction& PlayerActions::Disconnect() const
{
    return _owner.Action(_owner.m_Player_Disconnect);
}
Platform::InputAction& PlayerActions::Restart() const
{
    return _owner.Action(_owner.m_Player_Restart);
}
Platform::InputAction& PlayerActions::SwitchDirection() const
{
    return _owner.Action(_owner.m_Player_SwitchDirection);
}
Platform::InputAction& PlayerActions::Wire() const
{
    return _owner.Action(_owner.m_Player_Wire);
}
Platform::InputAction& PlayerActions::Slide() const
{
    return _owner.Action(_owner.m_Player_Slide);
}
Platform::InputAction& PlayerActions::PlayerReady() const
{
    return _owner.Action(_owner.m_Player_PlayerReady);
}

Platform::InputActionMap& PlayerActions::Get() const
{
    _owner.asset();
    return *_owner.m_Player;
}

void PlayerActions::AddCallbacks(IPlayerActions* handler) const
{
    auto& list = _owner.m_PlayerActionsCallbackInterfaces;
    // Being listed is what counts, so a handler dropped with UnregisterCallbacks alone is not
    // subscribed again here; RemoveCallbacks has to take it off the list first.
    if (handler == nullptr || std::find(list.begin(), list.end(), handler) != list.end())
    {
        return;
    }
    // Throws on a disposed owner before the list is changed.
    _owner.asset();
    list.push_back(handler);
    _owner.Subscribe(handler);
}

void PlayerActions::UnregisterCallbacks(IPlayerActions* handler) const
{
    _owner.Unsubscribe(handler);
}

void PlayerActions::RemoveCallbacks(IPlayerActions* handler) const
{
    auto& list = _owner.m_PlayerActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), handler);
    if (it != list.end())
    {
        list.erase(it);
        UnregisterCallbacks(handler);
    }
}

void PlayerActions::SetCallbacks(IPlayerActions* handler) const
{
    auto& list = _owner.m_PlayerActionsCallbackInterfaces;
    for (IPlayerActions* listed : list)
    {
        UnregisterCallbacks(listed);
    }
    list.clear();
    // With null the set simply ends up empty, because AddCallbacks ignores a null handler.
    AddCallbacks(handler);
}

} // namespace Vantrel::Engine
