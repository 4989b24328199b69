/*
 * Walks the system's interface list until one entry qualifies, then frees the list and reports the
 * result.
 */
#include "platform/engine/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Vantrel::Platform
{

NetworkReachability NetworkInterfaces::Reachability()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
    {
        return NetworkReachability::NotReachable;
    }
    bool reachable = false;
    for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next)
    {
        // getifaddrs may list an interface without an address, so this check must precede reading
        // the family.
        if (entry->ifa_addr == nullptr)
        {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        const unsigned int flags = entry->ifa_flags;
        // One entry must pass every test: an interface that is up with an IPv4 address but lacks
        // IFF_RUNNING does not count.
        reachable = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) != 0 &&
                    (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(list);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

} // namespace Vantrel::Platform
