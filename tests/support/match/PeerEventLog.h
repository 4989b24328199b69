#pragma once

#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <utility>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine::Testing
{

// Every event of one bus type with the peer that raised it and its command (its EventType, or its Phase),
// for as long as the log lives. Events without a command count as command 0.
template <class TEvent> class PeerEventLog final : public Platform::EventListener<TEvent>
{
public:
    PeerEventLog() { Platform::EventBus::Register<TEvent>(*this); }
    ~PeerEventLog() override { Platform::EventBus::Unregister<TEvent>(*this); }
    PeerEventLog(const PeerEventLog&) = delete;
    PeerEventLog& operator=(const PeerEventLog&) = delete;

    void OnEvent(const TEvent& event) override { entries.emplace_back(event.Source, CommandOf(event)); }

    template <class TCommand = int>
    int Count(const Platform::Net::NetworkRunner* peer, TCommand command = {}) const
    {
        int n = 0;
        for (const auto& [source, raised] : entries)
        {
            n += source == peer && raised == static_cast<int>(command) ? 1 : 0;
        }
        return n;
    }

    std::vector<std::pair<const Platform::Net::NetworkRunner*, int>> entries;

private:
    static int CommandOf(const TEvent& event)
    {
        if constexpr (requires { event.EventType; })
        {
            return static_cast<int>(event.EventType);
        }
        else if constexpr (requires { event.Phase; })
        {
            return static_cast<int>(event.Phase);
        }
        else
        {
            return 0;
        }
    }
};

} // namespace Vantrel::Engine::Testing
