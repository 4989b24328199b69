#include "match/core/ui/hud/HitActionEvent.h"

#include "platform/engine/Time.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"

#include <algorithm>

namespace Vantrel::UI
{

void HitActionEvent::Trigger(E eventType, Platform::Net::PlayerRef player)
{
    double& oldTime = DeviceTime();
    if (eventType == E::Off)
    {
        oldTime = 0.0;
        return;
    }
    const double now = Platform::Time::RealtimeSinceStartup();
    // A clock that started again (a new engine) is read as a fresh device rather than a throttled one.
    if (now >= oldTime && now - oldTime < RE_ACTIVATION_TIME && oldTime > 0.0)
    {
        return;
    }
    oldTime = now > 0.0 ? now : 1e-9;
    HitActionEvent& e = Instance();
    e.EventType = E::On;
    e.Player = player;
    e.OldTime = oldTime;
    Raise();
}

double HitActionEvent::LastOnTime()
{
    return DeviceTime();
}

double& HitActionEvent::DeviceTime()
{
    Platform::Net::NetworkRunner* device = Platform::Net::RunnerScope::Current();
    std::vector<DeviceThrottle>& times = DeviceTimes();
    // A peer that has gone takes its throttle with it, so a later peer made at its address starts afresh.
    std::erase_if(times,
                  [](const DeviceThrottle& t) { return t.Device != nullptr && t.Alive.Get() == nullptr; });
    auto found = std::find_if(times.begin(), times.end(),
                              [device](const DeviceThrottle& t) { return t.Device == device; });
    if (found == times.end())
    {
        DeviceThrottle fresh;
        fresh.Device = device;
        fresh.Alive = device != nullptr ? Platform::Ref<Platform::Net::NetworkRunner>(device)
                                        : Platform::Ref<Platform::Net::NetworkRunner>();
        times.push_back(fresh);
        return times.back().Time;
    }
    return found->Time;
}

std::vector<HitActionEvent::DeviceThrottle>& HitActionEvent::DeviceTimes()
{
    static std::vector<DeviceThrottle> times;
    return times;
}

} // namespace Vantrel::UI
