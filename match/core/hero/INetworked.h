#pragma once

#include "platform/net/NetworkId.h"
#include "platform/net/PlayerRef.h"

namespace Vantrel::Platform::Net
{
class NetworkObject;
}

namespace Vantrel::Engine
{

// What the object model, status effects and level objects see of any networked owner.
class INetworked
{
public:
    virtual ~INetworked() = default;

    virtual Platform::Net::NetworkObject* NetObject() const = 0;
    virtual Platform::Net::NetworkId NetworkId() const = 0;
    virtual Platform::Net::PlayerRef PlayerRef() const = 0;
    // Takes part in the race (active or groggy).
    virtual bool IsActivated() const = 0;
    virtual float CurrentHp() const = 0;
    virtual void SetCurrentHp(float value) = 0;
    // Subtracts hit points; showText asks for the floating damage text.
    virtual void ApplyDamage(Platform::Net::PlayerRef attackerRef, float damage, bool showText) = 0;
    // The object is live and can be used.
    virtual bool IsValid() const = 0;
};

} // namespace Vantrel::Engine
