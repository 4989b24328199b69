#pragma once

#include "platform/net/Networked.h"
#include "platform/net/TickTimer.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkBehaviour;
}

namespace Vantrel::Engine
{

class StatsStorage;

// A runner's parry gauge: charges that pay for a parry, and the cool-down after each one. The costs and
// limits come from the runner's stats.
class AgentParryGauge
{
public:
    using Gauge = Platform::Net::Networked<float>;
    using CoolDownTimer = Platform::Net::Networked<Platform::Net::TickTimer>;

    AgentParryGauge(Platform::Net::NetworkBehaviour& owner, Gauge& gauge, CoolDownTimer& coolDown)
        : _owner(owner), _gauge(gauge), _coolDown(coolDown)
    {
    }
    AgentParryGauge(const AgentParryGauge&) = delete;
    AgentParryGauge& operator=(const AgentParryGauge&) = delete;

    // The gauge a spawn starts with.
    void Fill(const StatsStorage* stats);
    // A charge is paid for and no cool-down runs.
    bool IsReady(const StatsStorage* stats) const;
    // Pays one charge and starts the cool-down (the gauge is ready).
    void Spend(const StatsStorage& stats);
    // The whole charges, the share of the next one filled and the share of the cool-down left.
    void GetState(const StatsStorage* stats, std::int32_t& usableCount, float& recoveryRatio,
                  float& cooldownRatio) const;

private:
    Platform::Net::NetworkBehaviour& _owner;
    Gauge& _gauge;
    CoolDownTimer& _coolDown;
};

} // namespace Vantrel::Engine
