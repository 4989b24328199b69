#pragma once

#include <string>

namespace Vantrel::Platform::Services
{

// Why an Apple ID login failed, with the fields the sign-in package reports.
struct AppleSignInError
{
    int Code = 0;
    std::string Domain;
    std::string LocalizedDescription;
    std::string LocalizedFailureReason;
    std::string LocalizedRecoveryOptions;
    std::string LocalizedRecoverySuggestion;
};

} // namespace Vantrel::Platform::Services
