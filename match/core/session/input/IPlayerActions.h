#pragma once

#include "platform/input/InputCallbackContext.h"

namespace Vantrel::Engine
{

// A handler of every action of the map "Player", one operation per action in the map's order; each gets the
// action's started, performed and canceled notifications once registered (PlayerActions::AddCallbacks).
class IPlayerActions
{
public:
    virtual ~IPlayerActions() = default;

    virtual void OnMove(const Platform::InputCallbackContext& context) = 0;
    virtual void OnJump(const Platform::InputCallbackContext& context) = 0;
    virtual void OnItem(const Platform::InputCallbackContext& context) = 0;
    virtual void OnSkill1(const Platform::InputCallbackContext& context) = 0;
    virtual void OnDisconnect(const Platform::InputCallbackContext& context) = 0;
    virtual void OnRestart(const Platform::InputCallbackContext& context) = 0;
    virtual void OnSwitchDirection(const Platform::InputCallbackContext& context) = 0;
    virtual void OnWire(const Platform::InputCallbackContext& context) = 0;
    virtual void OnSlide(const Platform::InputCallbackContext& context) = 0;
    virtual void OnPlayerReady(const Platform::InputCallbackContext& context) = 0;
};

} // namespace Vantrel::Engine
