#pragma once

#include "platform/services/IGoogleSignIn.h"

#include <chrono>
#include <functional>
#include <string>

namespace Vantrel::Platform::Services
{
class IAnalytics;
class ICrashReporter;
class IIdentityService;
class IPushMessaging;
class IRewardedAds;
} // namespace Vantrel::Platform::Services

namespace Vantrel::Engine
{

class ICloudServicesManager;

// What the sign-in manager stands on. The services outlive the manager.
struct AuthServices
{
    Platform::Services::IIdentityService& Identity;
    ICloudServicesManager& CloudServices;
    Platform::Services::IAnalytics& Analytics;
    Platform::Services::IPushMessaging& Messaging;
    Platform::Services::ICrashReporter& CrashReporter;
    Platform::Services::IRewardedAds& Ads;
    // Makes the Google sign-in of an attempt; empty where the platform has no Google sign-in.
    Platform::Services::GoogleSignInFactory Google;
    // The time now, UTC (injectable: tests move it).
    std::function<std::chrono::system_clock::time_point()> UtcNow = []
    { return std::chrono::system_clock::now(); };
    // The localised text of a localisation key.
    std::function<std::string(const std::string& key)> Localize;
    // This installation's device id (the second half of Uid).
    std::string DeviceId;
    // The dedicated server's build: counts as signed in and starts nothing.
    bool Headless = false;
};

} // namespace Vantrel::Engine
