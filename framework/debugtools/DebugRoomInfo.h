#pragma once

#include <string>

namespace Vantrel::VTDebug
{

// What the room text shows of the networked room description: its map's name.
struct DebugRoomInfo
{
    std::string MapName;
};

} // namespace Vantrel::VTDebug
