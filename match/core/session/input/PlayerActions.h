#pragma once

#include "platform/input/InputAction.h"
#include "platform/input/InputActionMap.h"

namespace Vantrel::Engine
{

class InputPlayerActions;
class IPlayerActions;

// A light view of the map "Player" of one InputPlayerActions: its actions, enabling of that map alone, and
// the handlers registered for all its actions.
class PlayerActions
{
public:
    explicit PlayerActions(InputPlayerActions& owner) : _owner(owner) {}

    Platform::InputAction& Move() const;
    Platform::InputAction& Jump() const;
    Platform::InputAction& Item() const;
    Platform::InputAction& Skill1() const;
    Platform::InputAction& Disconnect() const;
    Platform::InputAction& Restart() const;
    Platform::InputAction& SwitchDirection() const;
    Platform::InputAction& Wire() const;
    Platform::InputAction& Slide() const;
    Platform::InputAction& PlayerReady() const;

    Platform::InputActionMap& Get() const;
    operator Platform::InputActionMap&() const { return Get(); }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().enabled(); }

    // Registers the handler for the started, performed and canceled notifications of every action; a null
    // handler or one already registered is ignored.
    void AddCallbacks(IPlayerActions* handler) const;
    // Drops the handler's subscriptions; it stays in the list of handlers.
    void UnregisterCallbacks(IPlayerActions* handler) const;
    // Takes the handler out of the list and drops its subscriptions, when it is listed.
    void RemoveCallbacks(IPlayerActions* handler) const;
    // Drops every listed handler, then registers this one.
    void SetCallbacks(IPlayerActions* handler) const;

private:
    InputPlayerActions& _owner;
};

} // namespace Vantrel::Engine
