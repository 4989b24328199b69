#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/Networked.h"
#include "platform/physics/Physics.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace Vantrel::Platform::Net::Testing
{

// A simulated object that measures every tick, with a ray along x at the runners' height, how far the
// nearest runner of its own peer is (on its peer's layer): a tick's result depends on where the physics
// world has the other predicted objects at that moment.
class RangeFinder : public Cloneable<RangeFinder, NetworkBehaviour>
{
public:
    Networked<float, RawCodec<float>> Distance{this, "Distance"};
    // The physics layer of the given peer's runners.
    std::function<int(const NetworkRunner&)> layerOf;
    // The measured distance's bits after every tick this peer ran, the newest run of each tick.
    std::shared_ptr<std::map<std::int32_t, std::uint32_t>> journal =
        std::make_shared<std::map<std::int32_t, std::uint32_t>>();

    RangeFinder() = default;
    RangeFinder(const RangeFinder& other)
        : Cloneable<RangeFinder, NetworkBehaviour>(other), layerOf(other.layerOf)
    {
    }

    void FixedUpdateNetwork() override
    {
        RaycastHit hit;
        const int mask = 1 << layerOf(*Runner());
        const bool seen = Physics::Raycast(Vector3(-6.0f, 1.0f, 0.5f), Vector3(1.0f, 0.0f, 0.0f), hit, 20.0f,
                                           mask, QueryTriggerInteraction::Ignore);
        Distance = seen ? hit.distance : -1.0f;
        (*journal)[Runner()->Tick().Raw] = std::bit_cast<std::uint32_t>(Distance.Get());
    }
};

} // namespace Vantrel::Platform::Net::Testing
