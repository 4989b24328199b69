#pragma once

#include "platform/net/PlayerRef.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Net
{

class ClientTable;
class INetTransport;

// The state authority's reliable messages for its clients, queued during an update and sent in order at the
// end of it to the players admitted by then.
class ReliableOutbox
{
public:
    void Queue(std::vector<std::uint8_t> message, std::vector<PlayerRef> recipients);
    void Broadcast(std::vector<std::uint8_t> message);
    // Places a broadcast at a queue position taken earlier (a spawn goes before what its Spawned queued).
    void InsertBroadcast(std::size_t position, std::vector<std::uint8_t> message);
    std::size_t Size() const { return _queue.size(); }
    void Flush(const ClientTable& clients, INetTransport& transport);
    void Clear() { _queue.clear(); }

private:
    struct Message
    {
        std::vector<std::uint8_t> Bytes;
        bool ToAll = true;
        std::vector<PlayerRef> Recipients; // when not to all
    };

    std::vector<Message> _queue;
};

} // namespace Vantrel::Platform::Net
