#pragma once

#include <cstdint>

namespace Vantrel::UI::Lobby
{

// Trophies of an MMR bound of the tier table as the tier screens show them: the account's conversion, with
// bounds beyond the trophies' range (the top row's open upper bound) held at the range's ends.
class MMRTrophies
{
public:
    MMRTrophies() = delete;
    static std::int32_t Of(double mmr);
};

} // namespace Vantrel::UI::Lobby
