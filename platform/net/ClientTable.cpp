/*
 * Stores connections in a map ordered by id, reached directly by id or by a linear scan for a
 * player. Clients outside the Active phase stay out of player lookups and the active list.
 */
#include "platform/net/ClientTable.h"

namespace Vantrel::Platform::Net
{

ClientConnection& ClientTable::Add(ConnectionId connection, double now)
{
    ClientConnection client;
    client.Connection = connection;
    client.ConnectedAt = now;
    // An entry already under this id is overwritten. Map nodes do not move, so the returned
    // reference holds until that entry is erased.
    return _clients[connection] = std::move(client);
}

ClientConnection* ClientTable::Find(ConnectionId connection)
{
    const auto it = _clients.find(connection);
    return it != _clients.end() ? &it->second : nullptr;
}

ClientConnection* ClientTable::FindActive(PlayerRef player)
{
    // The table is non-const here, so the const overload's result may become mutable again.
    return const_cast<ClientConnection*>(static_cast<const ClientTable&>(*this).FindActive(player));
}

const ClientConnection* ClientTable::FindActive(PlayerRef player) const
{
    for (const auto& [id, client] : _clients)
    {
        (void)id;
        if (client.State == ClientConnection::Phase::Active && client.Player == player)
        {
            return &client;
        }
    }
    return nullptr;
}

std::vector<ConnectionId> ClientTable::ActiveConnections() const
{
    std::vector<ConnectionId> active;
    for (const auto& [id, client] : _clients)
    {
        if (client.State == ClientConnection::Phase::Active)
        {
            active.push_back(id);
        }
    }
    return active;
}

} // namespace Vantrel::Platform::Net
