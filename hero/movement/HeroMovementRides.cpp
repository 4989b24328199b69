/*
 * Keeps the list of platforms the runner is riding and lets each one move it during a step. Move
 * calls MoveWithRides before it reads its start position, so what the rides add does not count
 * towards the runner's own speed.
 */
#include "hero/movement/HeroMovementController.h"

#include <algorithm>
#include <array>

namespace Vantrel::Engine
{

void HeroMovementController::AddRide(IPlatformRide& ride)
{
    if (!HasRide(ride))
    {
        _rides.emplace_back(&ride);
    }
}

void HeroMovementController::RemoveRide(IPlatformRide& ride)
{
    std::erase_if(_rides, [&](const Platform::Ref<IPlatformRide>& r) { return r.Get() == &ride || !r; });
}

bool HeroMovementController::HasRide(const IPlatformRide& ride) const
{
    return std::any_of(_rides.begin(), _rides.end(),
                       [&](const Platform::Ref<IPlatformRide>& r) { return r.Get() == &ride; });
}

void HeroMovementController::MoveWithRides(Platform::Net::Tick tick)
{
    // Entries whose ride is gone are dropped here, since a ride may vanish without calling
    // RemoveRide.
    std::erase_if(_rides, [](const Platform::Ref<IPlatformRide>& r) { return !r; });
    if (_rides.empty())
    {
        return;
    }
    // A copy: a ride may let the runner go while it moves it.
    const std::vector<Platform::Ref<IPlatformRide>> rides = _rides;
    // Each kind gets its own pass over the list, so a Push ride added before a Carry ride still
    // acts after it; within a pass the order of adding holds.
    for (const auto order : std::array{IPlatformRide::RideOrder::Carry, IPlatformRide::RideOrder::Place,
                                       IPlatformRide::RideOrder::Push})
    {
        for (const Platform::Ref<IPlatformRide>& ride : rides)
        {
            if (IPlatformRide* r = ride.Get(); r != nullptr && r->Order() == order)
            {
                r->MoveRider(*this, Agent(), tick);
            }
        }
    }
}

} // namespace Vantrel::Engine
