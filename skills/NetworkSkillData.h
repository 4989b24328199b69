#pragma once

#include "platform/net/TickTimer.h"
#include "platform/net/WordCodec.h"

namespace Vantrel::Engine
{

// One skill's networked cool-down: ready once its timer has expired or when it is not running.
struct NetworkSkillData
{
    Platform::Net::TickTimer Cooldown;

    bool IsReady(const Platform::Net::NetworkRunner& runner) const;
    // The cool-down runs `cooldownTime` seconds from the runner's current tick (whole ticks, rounded up).
    void StartCooldown(const Platform::Net::NetworkRunner& runner, float cooldownTime);
    // A running cool-down loses `recoveryTime` seconds (never below 0); a stopped one stays as it is.
    void RecoveryGauge(const Platform::Net::NetworkRunner& runner, float recoveryTime);

    bool operator==(const NetworkSkillData&) const = default;
};
VANTREL_NET_STRUCT(NetworkSkillData, Cooldown)

} // namespace Vantrel::Engine
