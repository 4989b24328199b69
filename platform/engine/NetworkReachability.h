#pragma once

namespace Vantrel::Platform
{

// How the machine can reach the internet, as far as its network interfaces tell.
enum class NetworkReachability
{
    // No interface but the loopback is up with an address.
    NotReachable,
    // A mobile data link (never reported on Linux).
    ReachableViaCarrierDataNetwork,
    // A wired or wireless link is up with an address.
    ReachableViaLocalAreaNetwork,
};

} // namespace Vantrel::Platform
