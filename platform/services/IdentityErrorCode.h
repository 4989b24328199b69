#pragma once

namespace Vantrel::Platform::Services
{

// Why the identity service refused a request.
enum class IdentityErrorCode
{
    NoCurrentUser,          // the request needs a signed-in user
    ProviderUnavailable,    // the credential's provider is not available on this platform
    CredentialInvalid,      // the provider's credential was refused
    CredentialAlreadyInUse, // linking: the credential already belongs to another account
    StorageFailed,          // the kept user could not be read or written
};

} // namespace Vantrel::Platform::Services
