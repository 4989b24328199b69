#pragma once

#include "platform/services/IRewardedAds.h"

namespace Vantrel::Platform::Services
{

// Rewarded videos where the platform has none (Linux): it initialises, and no video ever loads.
class SilentRewardedAds final : public IRewardedAds
{
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize() override { _initialized = true; }
    Event<const std::string&>& LoadFailed() override { return _loadFailed; }
    Event<>& LoadSucceeded() override { return _loadSucceeded; }

private:
    bool _initialized = false;
    Event<const std::string&> _loadFailed;
    Event<> _loadSucceeded;
};

} // namespace Vantrel::Platform::Services
