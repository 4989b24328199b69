/*
 * Hands out the user id as a reference, not a copy, so callers must not use it beyond the entry's
 * life; null is refused first.
 */
#include "protocol/extensions/PlayerEntryExtensions.h"

#include <stdexcept>

namespace Vantrel::Engine::Grpc::Extensions
{

const std::string& PlayerEntryExtensions::GetUid(const ::commons::PlayerEntry& playerEntry)
{
    return playerEntry.userid();
}

const std::string& PlayerEntryExtensions::GetUid(const ::commons::PlayerEntry* playerEntry)
{
    if (playerEntry == nullptr)
    {
        throw std::invalid_argument("playerEntry");
    }
    return playerEntry->userid();
}

} // namespace Vantrel::Engine::Grpc::Extensions
