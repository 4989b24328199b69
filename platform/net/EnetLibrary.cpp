/*
 * Counts the ready instances under one process-wide mutex, so the first initialises ENet and the
 * last shuts it down.
 */
#include "platform/net/EnetLibrary.h"

#include <enet/enet.h>
#include <mutex>

namespace Vantrel::Platform::Net
{
namespace
{

std::mutex& Mutex()
{
    static std::mutex mutex;
    return mutex;
}

int& Users()
{
    static int users = 0;
    return users;
}

} // namespace

EnetLibrary::EnetLibrary()
{
    std::lock_guard lock(Mutex());
    if (Users() == 0 && enet_initialize() != 0)
    {
        return;
    }
    ++Users();
    _ready = true;
}

EnetLibrary::~EnetLibrary()
{
    // An instance that failed to initialise was not counted, so it must not lower the count.
    if (!_ready)
    {
        return;
    }
    std::lock_guard lock(Mutex());
    if (--Users() == 0)
    {
        enet_deinitialize();
    }
}

} // namespace Vantrel::Platform::Net
