#pragma once

#include "platform/engine/Engine.h"
#include "platform/net/INetTransport.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace Vantrel::Bench
{

// Creates a networked runner and starts it as a dedicated server of the session "bench" over the transport,
// stepping the engine until it runs. Throws when it does not start.
Platform::Net::NetworkRunner& StartBenchServer(Platform::Engine& engine,
                                               Platform::Net::NetworkPrefabTable& templates,
                                               std::shared_ptr<Platform::Net::INetTransport> transport);

// Warms up with 120 ticks, then times one tick per iteration and reports the heap allocations per tick.
void MeasureTicks(benchmark::State& state, const std::function<void()>& tick);

} // namespace Vantrel::Bench
