#pragma once

#include "platform/net/ClientConnection.h"

#include <map>
#include <vector>

namespace Vantrel::Platform::Net
{

// The state authority's connections by id: those waiting to be admitted and the session's players.
class ClientTable
{
public:
    using Map = std::map<ConnectionId, ClientConnection>;

    ClientConnection& Add(ConnectionId connection, double now);
    ClientConnection* Find(ConnectionId connection);
    // The admitted connection of a player.
    ClientConnection* FindActive(PlayerRef player);
    const ClientConnection* FindActive(PlayerRef player) const;
    void Erase(ConnectionId connection) { _clients.erase(connection); }
    // The admitted connections, by id: a copy, so that the caller may drop clients while walking it.
    std::vector<ConnectionId> ActiveConnections() const;

    Map::iterator begin() { return _clients.begin(); }
    Map::iterator end() { return _clients.end(); }
    Map::const_iterator begin() const { return _clients.begin(); }
    Map::const_iterator end() const { return _clients.end(); }
    void Clear() { _clients.clear(); }

private:
    Map _clients;
};

} // namespace Vantrel::Platform::Net
