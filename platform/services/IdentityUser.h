#pragma once

#include <string>

namespace Vantrel::Platform::Services
{

// A user of the identity service as the game sees it.
struct IdentityUser
{
    std::string UserId;
    std::string Email;
    std::string DisplayName;
    bool IsAnonymous = false;

    bool operator==(const IdentityUser&) const = default;
};

} // namespace Vantrel::Platform::Services
