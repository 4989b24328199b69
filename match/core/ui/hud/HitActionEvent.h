#pragma once

#include "platform/engine/Ref.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::UI
{

// The hit-action of a player: On shows the hero's hit-action text and emoji over the own runner. A device
// raises On at most once every RE_ACTIVATION_TIME seconds of real time, whichever player hit and whatever the
// game's time scale; Off forgets the last On, so the next one is raised at once. In a process of several
// peers each peer counts as a device of its own (the peer in scope when the trigger runs).
struct HitActionEvent : Platform::BusEvent<HitActionEvent>
{
    enum class E : std::int32_t
    {
        On = 0,
        Off = 1,
    };

    static constexpr double RE_ACTIVATION_TIME = 0.5;

    E EventType{};
    Platform::Net::PlayerRef Player;
    // Real time (seconds since start-up) of the last On this device raised; 0 when none or after Off.
    double OldTime = 0.0;

    static void Trigger(E eventType, Platform::Net::PlayerRef player);

    // The throttle's time of the device now in scope.
    static double LastOnTime();

private:
    struct DeviceThrottle
    {
        // The peer (null: a process of one device outside every peer's scope).
        const Platform::Net::NetworkRunner* Device = nullptr;
        Platform::Ref<Platform::Net::NetworkRunner> Alive;
        double Time = 0.0;
    };

    static double& DeviceTime();
    static std::vector<DeviceThrottle>& DeviceTimes();
};

} // namespace Vantrel::UI
