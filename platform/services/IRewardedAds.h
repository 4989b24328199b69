#pragma once

#include "platform/engine/Event.h"

#include <string>

namespace Vantrel::Platform::Services
{

// The ads package's rewarded videos: its start-up and its load results.
class IRewardedAds
{
public:
    virtual ~IRewardedAds() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    // A rewarded video failed to load, with the package's message.
    virtual Event<const std::string&>& LoadFailed() = 0;
    virtual Event<>& LoadSucceeded() = 0;
};

} // namespace Vantrel::Platform::Services
