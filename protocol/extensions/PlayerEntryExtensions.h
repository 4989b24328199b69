#pragma once

#include "definition/common.pb.h"

#include <string>

namespace Vantrel::Engine::Grpc::Extensions
{

// Reading player entries of a reserved match.
class PlayerEntryExtensions
{
public:
    // The entry's userId (the player's match uid) unchanged; empty when it is at its default.
    static const std::string& GetUid(const ::commons::PlayerEntry& playerEntry);

    // As above for an entry that may be absent: throws std::invalid_argument naming "playerEntry" when it is.
    static const std::string& GetUid(const ::commons::PlayerEntry* playerEntry);
};

} // namespace Vantrel::Engine::Grpc::Extensions
