/*
 * Keeps a session's open and visible flags and tells the clients when the authority changes one;
 * both setters check authority first, then broadcast only a real change.
 */
#include "platform/net/SessionInfo.h"

#include "platform/engine/Debug.h"
#include "platform/net/ServerSide.h"
#include "platform/net/WireProtocol.h"

#include <cctype>

namespace Vantrel::Platform::Net
{

std::string SessionInfo::NormalisedRegion(std::string region)
{
    for (char& c : region)
    {
        // The cast to unsigned char is needed: std::tolower is undefined for negative values,
        // which bytes above 127 can have as plain char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return region;
}

void SessionInfo::SetIsOpen(bool open)
{
    if (_server == nullptr || !_server->IsAuthority())
    {
        Debug::LogWarning("SessionInfo: only the state authority opens or closes the session");
        return;
    }
    if (_open != open)
    {
        _open = open;
        // Both flags travel in each message, so one message gives the whole state.
        _server->QueueReliableBroadcast(WireProtocol::Encode(WireProtocol::SessionFlags{_open, _visible}));
    }
}

void SessionInfo::SetIsVisible(bool visible)
{
    if (_server == nullptr || !_server->IsAuthority())
    {
        Debug::LogWarning("SessionInfo: only the state authority shows or hides the session");
        return;
    }
    if (_visible != visible)
    {
        _visible = visible;
        _server->QueueReliableBroadcast(WireProtocol::Encode(WireProtocol::SessionFlags{_open, _visible}));
    }
}

} // namespace Vantrel::Platform::Net
