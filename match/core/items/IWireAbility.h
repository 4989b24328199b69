#pragma once

#include "platform/net/WordCodec.h"

#include <cstdint>

namespace Vantrel::Engine::Item
{

// The runner's grappling wire, as the agent drives it.
class IWireAbility
{
public:
    enum class WireState : std::int32_t
    {
        Ready = 0,
        ShotWire = 1,
        HookedWire = 2,
        UnHookedWire = 3,
    };

    virtual ~IWireAbility() = default;

    virtual void ShootWire() = 0;
    virtual void Cancel(bool releaseWire) = 0;
    virtual WireState State() const = 0;
};
VANTREL_NET_ENUM(IWireAbility::WireState, Ready, UnHookedWire)

} // namespace Vantrel::Engine::Item
