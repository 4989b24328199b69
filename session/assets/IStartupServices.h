#pragma once

#include <string>

namespace Vantrel::Engine
{

// What the start-up download needs of the backend client: the storage URL of the current stage (public
// download form) and the local account state. The session wires the real services in at start-up.
class IStartupServices
{
public:
    virtual ~IStartupServices() = default;
    // The public download form of the current stage's storage URL.
    virtual std::string StorageUrl() const = 0;
    // Whether the local account state has been loaded.
    virtual bool HasUserData() const = 0;
    // Loads the local account state (reads the hero table).
    virtual void LoadUserData() = 0;
};

} // namespace Vantrel::Engine
