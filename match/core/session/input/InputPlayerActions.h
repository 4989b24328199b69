#pragma once

#include "match/core/session/input/IPlayerActions.h"
#include "match/core/session/input/PlayerActions.h"
#include "platform/input/InputActionAsset.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Engine
{

// The game's named keyboard and gamepad actions: each instance builds its own copy of the "Player" map from
// the embedded definition, so enabling one instance leaves the others alone. Actions report nothing until
// enabled. Main thread only.
class InputPlayerActions
{
public:
    using IPlayerActions = Engine::IPlayerActions;
    using PlayerActions = Engine::PlayerActions;

    // From the embedded definition.
    InputPlayerActions();
    // From another definition; std::out_of_range when it lacks the map "Player" or one of its ten actions,
    // std::invalid_argument when it does not read.
    explicit InputPlayerActions(std::string_view definition);
    ~InputPlayerActions();
    InputPlayerActions(const InputPlayerActions&) = delete;
    InputPlayerActions& operator=(const InputPlayerActions&) = delete;

    // Destroys the action set; using the instance afterwards throws std::logic_error.
    void Dispose();

    Platform::InputActionAsset& asset() const;
    PlayerActions Player() { return PlayerActions(*this); }

    std::optional<std::string> bindingMask() const { return asset().bindingMask(); }
    void setBindingMask(std::optional<std::string> mask) { asset().setBindingMask(std::move(mask)); }
    std::optional<std::vector<Platform::InputControl::Device>> devices() const { return asset().devices(); }
    void setDevices(std::optional<std::vector<Platform::InputControl::Device>> devices)
    {
        asset().setDevices(std::move(devices));
    }
    const std::vector<std::string>& controlSchemes() const { return asset().controlSchemes(); }
    bool Contains(const Platform::InputAction& action) const { return asset().Contains(action); }
    std::vector<Platform::InputAction*> actions() const { return asset().actions(); }
    void Enable() { asset().Enable(); }
    void Disable() { asset().Disable(); }
    std::vector<Platform::InputBinding> bindings() const { return asset().bindings(); }
    Platform::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const
    {
        return asset().FindAction(nameOrId, throwIfNotFound);
    }
    int FindBinding(const std::string& group, Platform::InputAction*& action) const
    {
        return asset().FindBinding(group, action);
    }

    // The handlers registered through Player(), in order.
    const std::vector<IPlayerActions*>& callbackInterfaces() const
    {
        return m_PlayerActionsCallbackInterfaces;
    }

private:
    friend class Engine::PlayerActions;

    struct Subscription
    {
        Platform::InputAction* action;
        Platform::InputActionEvent::Id started;
        Platform::InputActionEvent::Id performed;
        Platform::InputActionEvent::Id canceled;
    };

    Platform::InputAction& Action(Platform::InputAction* action) const;
    void Subscribe(IPlayerActions* handler);
    void Unsubscribe(IPlayerActions* handler);

    std::unique_ptr<Platform::InputActionAsset> _asset;
    Platform::InputActionMap* m_Player = nullptr;
    Platform::InputAction* m_Player_Move = nullptr;
    Platform::InputAction* m_Player_Jump = nullptr;
    Platform::InputAction* m_Player_Item = nullptr;
    Platform::InputAction* m_Player_Skill1 = nullptr;
    Platform::InputAction* m_Player_Disconnect = nullptr;
    Platform::InputAction* m_Player_Restart = nullptr;
    Platform::InputAction* m_Player_SwitchDirection = nullptr;
    Platform::InputAction* m_Player_Wire = nullptr;
    Platform::InputAction* m_Player_Slide = nullptr;
    Platform::InputAction* m_Player_PlayerReady = nullptr;
    std::vector<IPlayerActions*> m_PlayerActionsCallbackInterfaces;
    std::map<IPlayerActions*, std::vector<Subscription>> _subscriptions;
};

} // namespace Vantrel::Engine
