/*
 * Keeps one process-wide ChannelSettings behind a mutex; Init and Current copy the whole object
 * under the lock, so a reader gets no mix of two writes.
 */
#include "backend/grpc/ChannelSettings.h"

#include <mutex>

namespace Vantrel::Engine
{

namespace
{

struct Shared
{
    std::mutex mutex;
    ChannelSettings settings;
};

Shared& Process()
{
    static Shared shared;
    return shared;
}

} // namespace

void ChannelSettings::Init(const ChannelSettings& settings)
{
    auto& shared = Process();
    std::lock_guard lock(shared.mutex);
    shared.settings = settings;
}

ChannelSettings ChannelSettings::Current()
{
    auto& shared = Process();
    std::lock_guard lock(shared.mutex);
    return shared.settings;
}

} // namespace Vantrel::Engine
