/*
 * Prints the player id, not the raw value: raw 3 gives "[Player:2]".
 */
#include "platform/net/PlayerRef.h"

namespace Vantrel::Platform::Net
{

std::string PlayerRef::ToString() const
{
    if (IsNone())
    {
        return "[Player:None]";
    }
    return "[Player:" + std::to_string(PlayerId()) + "]";
}

} // namespace Vantrel::Platform::Net
