/*
 * Judges by the creator id alone; the creator tag plays no part.
 */
#include "match/core/session/records/NetworkRoomInfo.h"

namespace Vantrel::Engine
{

bool NetworkRoomInfo::IsOfficial() const
{
    return MapCreatorId == std::string_view(OfficialCreatorId);
}

} // namespace Vantrel::Engine
