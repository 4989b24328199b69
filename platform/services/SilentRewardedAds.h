#pragma once

#include "platform/services/IRewardedAds.h"

#include <string>

namespace Vantrel::Platform::Services
{

// Rewarded videos where the platform has none (Linux): switched off, it initialises, no video is ever ready,
// every load fails with kNoVideosMessage, and a video shown anyway completes unrewarded. It keeps the
// verification data it was handed.
class SilentRewardedAds final : public IRewardedAds
{
public:
    static constexpr const char* kNoVideosMessage = "no rewarded videos on this platform";

    bool IsEnabled() const override { return false; }
    bool IsInitialized() const override { return _initialized; }
    void Initialize() override { _initialized = true; }
    Event<const std::string&>& LoadFailed() override { return _loadFailed; }
    Event<>& LoadSucceeded() override { return _loadSucceeded; }

    bool IsReady() const override { return false; }
    void Show(Completion onComplete) override
    {
        if (onComplete)
        {
            onComplete(false);
        }
    }
    void SetCompletion(Completion onComplete) override { _completion = std::move(onComplete); }
    void Load(bool) override { _loadFailed.Invoke(kNoVideosMessage); }
    void SetServerSideVerification(const std::string& userId, const std::string& customData) override
    {
        _verificationUserId = userId;
        _verificationCustomData = customData;
    }

    const std::string& VerificationUserId() const { return _verificationUserId; }
    const std::string& VerificationCustomData() const { return _verificationCustomData; }

private:
    bool _initialized = false;
    Event<const std::string&> _loadFailed;
    Event<> _loadSucceeded;
    Completion _completion;
    std::string _verificationUserId;
    std::string _verificationCustomData;
};

} // namespace Vantrel::Platform::Services
