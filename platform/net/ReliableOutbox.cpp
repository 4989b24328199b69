/*
 * Holds encoded messages in queue order and hands them to the transport in one pass, choosing the
 * receivers of each only at that moment.
 */
#include "platform/net/ReliableOutbox.h"

#include "platform/net/ClientTable.h"
#include "platform/net/INetTransport.h"

#include <algorithm>

namespace Vantrel::Platform::Net
{

void ReliableOutbox::Queue(std::vector<std::uint8_t> message, std::vector<PlayerRef> recipients)
{
    _queue.push_back(Message{std::move(message), false, std::move(recipients)});
}

void ReliableOutbox::Broadcast(std::vector<std::uint8_t> message)
{
    _queue.push_back(Message{std::move(message), true, {}});
}

void ReliableOutbox::InsertBroadcast(std::size_t position, std::vector<std::uint8_t> message)
{
    // A position past the end becomes an append, which happens when the queue was flushed after
    // the position was taken; an iterator beyond end() would be undefined.
    position = std::min(position, _queue.size());
    _queue.insert(_queue.begin() + static_cast<std::ptrdiff_t>(position),
                  Message{std::move(message), true, {}});
}

void ReliableOutbox::Flush(const ClientTable& clients, INetTransport& transport)
{
    // The loop walks a local queue, so a message queued while sending waits in _queue for the next
    // flush instead of invalidating the iteration.
    auto queue = std::move(_queue);
    _queue.clear();
    for (const Message& message : queue)
    {
        for (const auto& [id, client] : clients)
        {
            // The message is not kept for a client passed over here.
            if (client.State != ClientConnection::Phase::Active)
            {
                continue;
            }
            if (message.ToAll || std::find(message.Recipients.begin(), message.Recipients.end(),
                                           client.Player) != message.Recipients.end())
            {
                transport.Send(id, TransportChannel::Reliable, message.Bytes);
            }
        }
    }
}

} // namespace Vantrel::Platform::Net
