#pragma once

#include "match/core/backend/DateTime.h"

#include <string>

namespace Vantrel::Engine
{

// A rewarded-video task of the account and when it runs out.
struct RewardedAd
{
    std::string TaskId;
    DateTime Expiration = MinDateTime();

    bool operator==(const RewardedAd&) const = default;
};

} // namespace Vantrel::Engine
